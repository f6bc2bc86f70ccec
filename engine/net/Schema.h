/*
 * Lets one HG_SCHEMA declaration yield a plain struct, its name, a walk over its fields and a
 * compile-time list of their types. The macros at the end generate static members on the struct;
 * the Schema concept recognises a type by one of them, and forEachField runs the generated walk.
 * schemaInfo makes that walk once on a sample object and keeps the result for code that needs the
 * fields as data. The templates in detail decide which C++ types a field may have and which
 * WireType each maps to.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Message schemas: a plain struct with typed members plus its ordered field list, both from one declaration.
//
//   HG_SCHEMA(OneReward, (uint32_t, RewardType), (uint32_t, defineid), (uint32_t, count))
//   HG_SCHEMA(SC_Rewards, (uint8_t, err), (std::vector<OneReward>, rewards), (bool, auto_))
//
// The field order of the declaration is the wire order. Members start at zero, false, "" or empty. A field
// whose name is a C++ keyword is declared with one trailing underscore (`auto_`); its run-time name (field
// metadata, JSON) drops it ("auto"). Declare schemas at namespace scope, nested records before their users.

namespace engine::net {

// The kind of a single value. A list is not a kind of its own: FieldInfo::list marks it, and the
// type is then that of an element. A new scalar needs an enumerator here, an entry in isScalar, a
// branch in wireTypeOf and a case in wireTypeName.
enum class WireType : std::uint8_t {
    UInt8,
    UInt16,
    UInt32,
    Int8,
    Int16,
    Int32,
    Bool,
    Float,
    Double,
    String,
    Record
};

// One field as the run time sees it: its name, its wire type, whether it is a list, and for records the
// name of the nested schema.
struct FieldInfo {
    std::string_view name;
    WireType type = WireType::UInt8;
    bool list = false;
    // Empty for every other type. Only the name is kept: the nested record's own fields cannot be
    // reached from a FieldInfo.
    std::string_view recordName;
};

// Owns nothing. In the one that schemaInfo returns, name views a literal and fields views a static
// vector, so copies of it stay valid too.
struct SchemaInfo {
    std::string_view name;
    std::span<const FieldInfo> fields;
};

// The field type in the notation of the schema catalogue: "UINT32", "STRING", "OneReward",
// "list of UINT32", "list of OneReward".
std::string fieldTypeText(const FieldInfo& field);
std::string_view wireTypeName(WireType type);

// A struct declared with HG_SCHEMA.
template <class T>
concept Schema = requires {
    { T::hgSchemaName() } -> std::convertible_to<std::string_view>;
};

namespace detail {

// Tells lists from single values. The primary template has no Element, so code may name
// IsVector<T>::Element only where value is known to be true, as inside an if constexpr.
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};

// Compares exact types: a 64-bit integer, an enum or a const-qualified type is not a scalar here,
// even if it would convert to one.
template <class T>
constexpr bool isScalar =
    std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::uint16_t> || std::is_same_v<T, std::uint32_t> ||
    std::is_same_v<T, std::int8_t> || std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::int32_t> ||
    std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, double>;

// What may stand alone as a field or be an entry of a list. A vector is not among these, which is
// what rules out lists of lists.
template <class T>
constexpr bool isElement = isScalar<T> || std::is_same_v<T, std::string> || Schema<T>;

template <class T>
struct FieldTypeCheck {
    static constexpr bool value = isElement<T>;
};
// A list is judged by its element: std::vector<uint32_t> passes, while
// std::vector<std::vector<uint32_t>> fails because T is then itself a vector.
template <class T, class A>
struct FieldTypeCheck<std::vector<T, A>> {
    static constexpr bool value = isElement<T>;
};

template <class T>
constexpr bool isFieldType = FieldTypeCheck<T>::value;

// The member types of a schema in wire order, closed by `void` (so that a schema without fields still
// spells a valid list); the codec works out sizes and layouts from it at compile time.
template <class... T>
struct FieldTypeList {};

// Maps the C++ type of a single value to its wire type. A vector would fall through to Record, so
// fieldInfoFor strips it first and passes the element.
template <class T>
constexpr WireType wireTypeOf() {
    if constexpr (std::is_same_v<T, std::uint8_t>) {
        return WireType::UInt8;
    } else if constexpr (std::is_same_v<T, std::uint16_t>) {
        return WireType::UInt16;
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        return WireType::UInt32;
    } else if constexpr (std::is_same_v<T, std::int8_t>) {
        return WireType::Int8;
    } else if constexpr (std::is_same_v<T, std::int16_t>) {
        return WireType::Int16;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return WireType::Int32;
    } else if constexpr (std::is_same_v<T, bool>) {
        return WireType::Bool;
    } else if constexpr (std::is_same_v<T, float>) {
        return WireType::Float;
    } else if constexpr (std::is_same_v<T, double>) {
        return WireType::Double;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return WireType::String;
    } else {
        // Reached by every type not matched above, so a scalar added to isScalar alone would be
        // reported as a record without a name.
        return WireType::Record;
    }
}

// The run-time name of a declared member: a trailing underscore (a keyword's escape) is dropped.
consteval std::string_view fieldName(std::string_view declared) {
    // The length test keeps a field called just "_" from losing its whole name. At most one
    // underscore goes, and members `a` and `a_` of one schema would both be called "a" at run
    // time.
    if (declared.size() > 1 && declared.back() == '_') {
        declared.remove_suffix(1);
    }
    return declared;
}

// Works from the type alone, without a value. T must come without const or reference, or the
// vector and scalar tests would not match.
template <class T>
FieldInfo fieldInfoFor(std::string_view name) {
    if constexpr (IsVector<T>::value) {
        // Describes the element under the field's own name, then marks it as a list:
        // (std::vector<OneReward>, rewards) first gives {"rewards", Record, false, "OneReward"},
        // then list turns true. Lists of lists are refused at declaration, so this recurses once
        // at most.
        FieldInfo info = fieldInfoFor<typename IsVector<T>::Element>(name);
        info.list = true;
        return info;
    } else if constexpr (Schema<T>) {
        return FieldInfo{name, WireType::Record, false, T::hgSchemaName()};
    } else {
        return FieldInfo{name, wireTypeOf<T>(), false, {}};
    }
}

}  // namespace detail

template <Schema S>
constexpr std::string_view schemaName() {
    return S::hgSchemaName();
}

// Calls `visit(name, member)` for every field of `msg` in wire order; const messages give const members.
template <class Msg, class Visit>
requires Schema<std::remove_const_t<Msg>>
constexpr void forEachField(Msg& msg, Visit&& visit) {
    // The callable is handed on as an lvalue, so one visitor object sees all the fields and can
    // carry state between them. It has to accept every member type, usually through an auto
    // parameter. A schema without fields never calls it.
    std::remove_const_t<Msg>::hgSchemaVisit(msg, visit);
}

// Name and field list of a schema at run time; built on first use, lives for the program.
template <Schema S>
const SchemaInfo& schemaInfo() {
    // The lambda runs once for each S, at the first call, and the language makes concurrent first
    // calls wait for it. The vector is const from then on, which the span below depends on.
    static const std::vector<FieldInfo> fields = [] {
        std::vector<FieldInfo> list;
        // The walk needs an object to take members from. The values are not read; just the member
        // types count.
        const S sample{};
        forEachField(sample, [&](std::string_view name, const auto& member) {
            // member is a const reference, so decltype gives const std::string& rather than
            // std::string. Stripping both lets the exact type tests in detail match.
            list.push_back(detail::fieldInfoFor<std::remove_cvref_t<decltype(member)>>(name));
        });
        return list;
    }();
    // Has to follow fields, whose address and length it takes. Callers may keep the address of the
    // result, as PacketRegistry::schemaOf hands it out.
    static const SchemaInfo info{schemaName<S>(), std::span<const FieldInfo>(fields.data(), fields.size())};
    return info;
}

}  // namespace engine::net

// ---- declaration macro ------------------------------------------------------------------------------------
// Each (type, name) pair becomes a namespace-scope alias `Schema_hg_name` with a check of the type, a
// member `Schema_hg_name name{}`, a step of the field walk and an entry of the member type list. The
// member's type goes through the alias so that a field named after a schema (`seniorlist` of type list of
// `seniorlist`) does not change the meaning of that name inside the struct.

// HG_SCHEMA_FOR_EACH(m, schema, f1, f2, ...) expands to m(schema, f1) m(schema, f2) ...; up to 128 fields.
#define HG_SCHEMA_CAT(a, b) HG_SCHEMA_CAT_I(a, b)
// Does the actual pasting. ## takes its operands unexpanded, so HG_SCHEMA_CAT comes first to let
// HG_SCHEMA_COUNT(...) turn into a number before it is joined to HG_SCHEMA_FE_.
#define HG_SCHEMA_CAT_I(a, b) a##b
// Counts its arguments by shifting a falling row of numbers: the fields come first and push the
// row right, so that position 129 holds the count. With three fields, 128 stands at position 4 and
// 3 at position 129. __VA_OPT__ leaves out the comma when there are no fields; with it, an empty
// argument would shift the row by one and give 1 instead of 0.
#define HG_SCHEMA_COUNT(...)                                                                                 \
    HG_SCHEMA_COUNT_I(__VA_ARGS__ __VA_OPT__(, ) 128, 127, 126, 125, 124, 123, 122, 121, 120, 119, 118, 117, \
                      116, 115, 114, 113, 112, 111, 110, 109, 108, 107, 106, 105, 104, 103, 102, 101, 100,   \
                      99, 98, 97, 96, 95, 94, 93, 92, 91, 90, 89, 88, 87, 86, 85, 84, 83, 82, 81, 80, 79,    \
                      78, 77, 76, 75, 74, 73, 72, 71, 70, 69, 68, 67, 66, 65, 64, 63, 62, 61, 60, 59, 58,    \
                      57, 56, 55, 54, 53, 52, 51, 50, 49, 48, 47, 46, 45, 44, 43, 42, 41, 40, 39, 38, 37,    \
                      36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16,    \
                      15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0)
// Skips 128 arguments and returns the next; the rest fall into the ellipsis. Past 128 fields the
// one returned is a field's own parenthesised pair, which cannot be pasted onto HG_SCHEMA_FE_, so
// the declaration does not compile.
#define HG_SCHEMA_COUNT_I(                                                                                   \
    x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18, x19, x20, x21, x22,     \
    x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35, x36, x37, x38, x39, x40, x41, x42, x43, \
    x44, x45, x46, x47, x48, x49, x50, x51, x52, x53, x54, x55, x56, x57, x58, x59, x60, x61, x62, x63, x64, \
    x65, x66, x67, x68, x69, x70, x71, x72, x73, x74, x75, x76, x77, x78, x79, x80, x81, x82, x83, x84, x85, \
    x86, x87, x88, x89, x90, x91, x92, x93, x94, x95, x96, x97, x98, x99, x100, x101, x102, x103, x104,      \
    x105, x106, x107, x108, x109, x110, x111, x112, x113, x114, x115, x116, x117, x118, x119, x120, x121,    \
    x122, x123, x124, x125, x126, x127, x128, count, ...)                                                    \
    count
// Chooses the step macro by the count: three fields give HG_SCHEMA_FE_3(macro, schema, f1, f2,
// f3). The parentheses around each pair hide its inner comma, so a pair counts as one argument.
#define HG_SCHEMA_FOR_EACH(macro, schema, ...) \
    HG_SCHEMA_CAT(HG_SCHEMA_FE_, HG_SCHEMA_COUNT(__VA_ARGS__))(macro, schema, __VA_ARGS__)
// No fields expand to nothing; the ellipsis takes the empty argument that HG_SCHEMA_FOR_EACH still
// passes after the schema.
#define HG_SCHEMA_FE_0(m, s, ...)
#define HG_SCHEMA_FE_1(m, s, f) m(s, f)
// There is one macro for each length because the preprocessor does not expand a macro again inside
// its own expansion. Each step applies m to the first field and hands the rest one step down, so
// HG_SCHEMA_FE_2(m, s, a, b) gives m(s, a) m(s, b). This keeps the declared order, which the wire
// order rests on.
#define HG_SCHEMA_FE_2(m, s, f, ...) m(s, f) HG_SCHEMA_FE_1(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_3(m, s, f, ...) m(s, f) HG_SCHEMA_FE_2(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_4(m, s, f, ...) m(s, f) HG_SCHEMA_FE_3(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_5(m, s, f, ...) m(s, f) HG_SCHEMA_FE_4(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_6(m, s, f, ...) m(s, f) HG_SCHEMA_FE_5(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_7(m, s, f, ...) m(s, f) HG_SCHEMA_FE_6(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_8(m, s, f, ...) m(s, f) HG_SCHEMA_FE_7(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_9(m, s, f, ...) m(s, f) HG_SCHEMA_FE_8(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_10(m, s, f, ...) m(s, f) HG_SCHEMA_FE_9(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_11(m, s, f, ...) m(s, f) HG_SCHEMA_FE_10(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_12(m, s, f, ...) m(s, f) HG_SCHEMA_FE_11(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_13(m, s, f, ...) m(s, f) HG_SCHEMA_FE_12(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_14(m, s, f, ...) m(s, f) HG_SCHEMA_FE_13(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_15(m, s, f, ...) m(s, f) HG_SCHEMA_FE_14(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_16(m, s, f, ...) m(s, f) HG_SCHEMA_FE_15(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_17(m, s, f, ...) m(s, f) HG_SCHEMA_FE_16(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_18(m, s, f, ...) m(s, f) HG_SCHEMA_FE_17(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_19(m, s, f, ...) m(s, f) HG_SCHEMA_FE_18(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_20(m, s, f, ...) m(s, f) HG_SCHEMA_FE_19(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_21(m, s, f, ...) m(s, f) HG_SCHEMA_FE_20(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_22(m, s, f, ...) m(s, f) HG_SCHEMA_FE_21(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_23(m, s, f, ...) m(s, f) HG_SCHEMA_FE_22(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_24(m, s, f, ...) m(s, f) HG_SCHEMA_FE_23(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_25(m, s, f, ...) m(s, f) HG_SCHEMA_FE_24(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_26(m, s, f, ...) m(s, f) HG_SCHEMA_FE_25(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_27(m, s, f, ...) m(s, f) HG_SCHEMA_FE_26(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_28(m, s, f, ...) m(s, f) HG_SCHEMA_FE_27(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_29(m, s, f, ...) m(s, f) HG_SCHEMA_FE_28(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_30(m, s, f, ...) m(s, f) HG_SCHEMA_FE_29(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_31(m, s, f, ...) m(s, f) HG_SCHEMA_FE_30(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_32(m, s, f, ...) m(s, f) HG_SCHEMA_FE_31(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_33(m, s, f, ...) m(s, f) HG_SCHEMA_FE_32(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_34(m, s, f, ...) m(s, f) HG_SCHEMA_FE_33(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_35(m, s, f, ...) m(s, f) HG_SCHEMA_FE_34(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_36(m, s, f, ...) m(s, f) HG_SCHEMA_FE_35(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_37(m, s, f, ...) m(s, f) HG_SCHEMA_FE_36(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_38(m, s, f, ...) m(s, f) HG_SCHEMA_FE_37(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_39(m, s, f, ...) m(s, f) HG_SCHEMA_FE_38(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_40(m, s, f, ...) m(s, f) HG_SCHEMA_FE_39(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_41(m, s, f, ...) m(s, f) HG_SCHEMA_FE_40(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_42(m, s, f, ...) m(s, f) HG_SCHEMA_FE_41(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_43(m, s, f, ...) m(s, f) HG_SCHEMA_FE_42(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_44(m, s, f, ...) m(s, f) HG_SCHEMA_FE_43(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_45(m, s, f, ...) m(s, f) HG_SCHEMA_FE_44(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_46(m, s, f, ...) m(s, f) HG_SCHEMA_FE_45(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_47(m, s, f, ...) m(s, f) HG_SCHEMA_FE_46(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_48(m, s, f, ...) m(s, f) HG_SCHEMA_FE_47(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_49(m, s, f, ...) m(s, f) HG_SCHEMA_FE_48(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_50(m, s, f, ...) m(s, f) HG_SCHEMA_FE_49(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_51(m, s, f, ...) m(s, f) HG_SCHEMA_FE_50(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_52(m, s, f, ...) m(s, f) HG_SCHEMA_FE_51(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_53(m, s, f, ...) m(s, f) HG_SCHEMA_FE_52(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_54(m, s, f, ...) m(s, f) HG_SCHEMA_FE_53(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_55(m, s, f, ...) m(s, f) HG_SCHEMA_FE_54(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_56(m, s, f, ...) m(s, f) HG_SCHEMA_FE_55(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_57(m, s, f, ...) m(s, f) HG_SCHEMA_FE_56(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_58(m, s, f, ...) m(s, f) HG_SCHEMA_FE_57(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_59(m, s, f, ...) m(s, f) HG_SCHEMA_FE_58(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_60(m, s, f, ...) m(s, f) HG_SCHEMA_FE_59(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_61(m, s, f, ...) m(s, f) HG_SCHEMA_FE_60(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_62(m, s, f, ...) m(s, f) HG_SCHEMA_FE_61(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_63(m, s, f, ...) m(s, f) HG_SCHEMA_FE_62(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_64(m, s, f, ...) m(s, f) HG_SCHEMA_FE_63(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_65(m, s, f, ...) m(s, f) HG_SCHEMA_FE_64(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_66(m, s, f, ...) m(s, f) HG_SCHEMA_FE_65(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_67(m, s, f, ...) m(s, f) HG_SCHEMA_FE_66(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_68(m, s, f, ...) m(s, f) HG_SCHEMA_FE_67(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_69(m, s, f, ...) m(s, f) HG_SCHEMA_FE_68(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_70(m, s, f, ...) m(s, f) HG_SCHEMA_FE_69(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_71(m, s, f, ...) m(s, f) HG_SCHEMA_FE_70(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_72(m, s, f, ...) m(s, f) HG_SCHEMA_FE_71(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_73(m, s, f, ...) m(s, f) HG_SCHEMA_FE_72(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_74(m, s, f, ...) m(s, f) HG_SCHEMA_FE_73(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_75(m, s, f, ...) m(s, f) HG_SCHEMA_FE_74(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_76(m, s, f, ...) m(s, f) HG_SCHEMA_FE_75(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_77(m, s, f, ...) m(s, f) HG_SCHEMA_FE_76(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_78(m, s, f, ...) m(s, f) HG_SCHEMA_FE_77(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_79(m, s, f, ...) m(s, f) HG_SCHEMA_FE_78(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_80(m, s, f, ...) m(s, f) HG_SCHEMA_FE_79(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_81(m, s, f, ...) m(s, f) HG_SCHEMA_FE_80(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_82(m, s, f, ...) m(s, f) HG_SCHEMA_FE_81(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_83(m, s, f, ...) m(s, f) HG_SCHEMA_FE_82(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_84(m, s, f, ...) m(s, f) HG_SCHEMA_FE_83(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_85(m, s, f, ...) m(s, f) HG_SCHEMA_FE_84(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_86(m, s, f, ...) m(s, f) HG_SCHEMA_FE_85(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_87(m, s, f, ...) m(s, f) HG_SCHEMA_FE_86(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_88(m, s, f, ...) m(s, f) HG_SCHEMA_FE_87(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_89(m, s, f, ...) m(s, f) HG_SCHEMA_FE_88(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_90(m, s, f, ...) m(s, f) HG_SCHEMA_FE_89(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_91(m, s, f, ...) m(s, f) HG_SCHEMA_FE_90(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_92(m, s, f, ...) m(s, f) HG_SCHEMA_FE_91(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_93(m, s, f, ...) m(s, f) HG_SCHEMA_FE_92(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_94(m, s, f, ...) m(s, f) HG_SCHEMA_FE_93(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_95(m, s, f, ...) m(s, f) HG_SCHEMA_FE_94(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_96(m, s, f, ...) m(s, f) HG_SCHEMA_FE_95(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_97(m, s, f, ...) m(s, f) HG_SCHEMA_FE_96(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_98(m, s, f, ...) m(s, f) HG_SCHEMA_FE_97(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_99(m, s, f, ...) m(s, f) HG_SCHEMA_FE_98(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_100(m, s, f, ...) m(s, f) HG_SCHEMA_FE_99(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_101(m, s, f, ...) m(s, f) HG_SCHEMA_FE_100(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_102(m, s, f, ...) m(s, f) HG_SCHEMA_FE_101(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_103(m, s, f, ...) m(s, f) HG_SCHEMA_FE_102(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_104(m, s, f, ...) m(s, f) HG_SCHEMA_FE_103(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_105(m, s, f, ...) m(s, f) HG_SCHEMA_FE_104(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_106(m, s, f, ...) m(s, f) HG_SCHEMA_FE_105(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_107(m, s, f, ...) m(s, f) HG_SCHEMA_FE_106(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_108(m, s, f, ...) m(s, f) HG_SCHEMA_FE_107(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_109(m, s, f, ...) m(s, f) HG_SCHEMA_FE_108(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_110(m, s, f, ...) m(s, f) HG_SCHEMA_FE_109(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_111(m, s, f, ...) m(s, f) HG_SCHEMA_FE_110(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_112(m, s, f, ...) m(s, f) HG_SCHEMA_FE_111(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_113(m, s, f, ...) m(s, f) HG_SCHEMA_FE_112(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_114(m, s, f, ...) m(s, f) HG_SCHEMA_FE_113(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_115(m, s, f, ...) m(s, f) HG_SCHEMA_FE_114(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_116(m, s, f, ...) m(s, f) HG_SCHEMA_FE_115(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_117(m, s, f, ...) m(s, f) HG_SCHEMA_FE_116(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_118(m, s, f, ...) m(s, f) HG_SCHEMA_FE_117(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_119(m, s, f, ...) m(s, f) HG_SCHEMA_FE_118(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_120(m, s, f, ...) m(s, f) HG_SCHEMA_FE_119(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_121(m, s, f, ...) m(s, f) HG_SCHEMA_FE_120(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_122(m, s, f, ...) m(s, f) HG_SCHEMA_FE_121(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_123(m, s, f, ...) m(s, f) HG_SCHEMA_FE_122(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_124(m, s, f, ...) m(s, f) HG_SCHEMA_FE_123(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_125(m, s, f, ...) m(s, f) HG_SCHEMA_FE_124(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_126(m, s, f, ...) m(s, f) HG_SCHEMA_FE_125(m, s, __VA_ARGS__)
#define HG_SCHEMA_FE_127(m, s, f, ...) m(s, f) HG_SCHEMA_FE_126(m, s, __VA_ARGS__)
// The top step sets the field limit. Raising it also takes a longer number row in HG_SCHEMA_COUNT
// and more skipped parameters in HG_SCHEMA_COUNT_I.
#define HG_SCHEMA_FE_128(m, s, f, ...) m(s, f) HG_SCHEMA_FE_127(m, s, __VA_ARGS__)

// Strips the parentheses off a pair: written before (uint32_t, count), it becomes a call and
// leaves uint32_t, count.
#define HG_SCHEMA_UNWRAP(...) __VA_ARGS__
// Gives the preprocessor one more pass, in which HG_SCHEMA_UNWRAP pair is expanded before macro
// collects its arguments, so that it sees type and name separately. A type with a comma outside
// parentheses, such as std::vector<T, A>, would split as well and needs an alias of its own first.
#define HG_SCHEMA_CALL(macro, ...) macro(__VA_ARGS__)

// Expands ahead of the struct: (uint32_t, count) in OneReward gives `using OneReward_hg_count =
// uint32_t;` and the check. A nested schema must be complete by then, so a schema cannot contain
// itself, directly or in a list.
#define HG_SCHEMA_ALIAS_OF(schema, type, name)                                                      \
    using schema##_hg_##name = type;                                                                \
    static_assert(                                                                                  \
        ::engine::net::detail::isFieldType<schema##_hg_##name>,                                     \
        "field " #name " of " #schema                                                               \
        ": a field is uint8_t, uint16_t, uint32_t, int8_t, int16_t, int32_t, bool, float, double, " \
        "std::string, a schema, or a std::vector of one of those");
// The braces give numbers and bools their zero start. PacketRegistry declares messages as plain `S
// message;`, which without them would leave those members indeterminate.
#define HG_SCHEMA_MEMBER_OF(schema, type, name) schema##_hg_##name name{};
// One step of the walk, such as hgVisit("auto", hgSelf.auto_) after the name is shortened.
// fieldName is consteval, so the shortening costs nothing at run time.
#define HG_SCHEMA_VISIT_OF(schema, type, name) hgVisit(::engine::net::detail::fieldName(#name), hgSelf.name);
// Each type brings its own trailing comma; the void in HG_SCHEMA_TYPES follows the last one and
// completes the list.
#define HG_SCHEMA_TYPE_OF(schema, type, name) schema##_hg_##name,

// This and the next three fit a macro of schema, type and name to HG_SCHEMA_FOR_EACH, which passes
// a schema and a pair. (uint32_t, count) in OneReward arrives as HG_SCHEMA_ALIAS_OF(OneReward,
// uint32_t, count).
#define HG_SCHEMA_ALIAS(schema, pair) HG_SCHEMA_CALL(HG_SCHEMA_ALIAS_OF, schema, HG_SCHEMA_UNWRAP pair)
#define HG_SCHEMA_MEMBER(schema, pair) HG_SCHEMA_CALL(HG_SCHEMA_MEMBER_OF, schema, HG_SCHEMA_UNWRAP pair)
#define HG_SCHEMA_VISIT(schema, pair) HG_SCHEMA_CALL(HG_SCHEMA_VISIT_OF, schema, HG_SCHEMA_UNWRAP pair)
#define HG_SCHEMA_TYPE(schema, pair) HG_SCHEMA_CALL(HG_SCHEMA_TYPE_OF, schema, HG_SCHEMA_UNWRAP pair)
// For OneReward the list holds its three aliases and then void; without fields it is
// FieldTypeList<void>. Fields cannot be called hgFieldTypes, hgSchemaName or hgSchemaVisit, since
// those members are generated.
#define HG_SCHEMA_TYPES(Name, ...) \
    using hgFieldTypes =           \
        ::engine::net::detail::FieldTypeList<HG_SCHEMA_FOR_EACH(HG_SCHEMA_TYPE, Name, __VA_ARGS__) void>;

// Declares the struct `Name` with the given (type, name) fields, in wire order. The name and the field
// walk are static members, so that finding them never searches the overloads of every other schema.
#define HG_SCHEMA(Name, ...)                                                     \
    HG_SCHEMA_FOR_EACH(HG_SCHEMA_ALIAS, Name, __VA_ARGS__)                       \
    struct Name {                                                                \
        HG_SCHEMA_FOR_EACH(HG_SCHEMA_MEMBER, Name, __VA_ARGS__)                  \
        friend bool operator==(const Name&, const Name&) = default;              \
        HG_SCHEMA_TYPES(Name, __VA_ARGS__)                                       \
        static constexpr ::std::string_view hgSchemaName() { return #Name; }     \
        template <class HgSelf, class HgVisit>                                   \
        static constexpr void hgSchemaVisit([[maybe_unused]] HgSelf& hgSelf,     \
                                            [[maybe_unused]] HgVisit& hgVisit) { \
            HG_SCHEMA_FOR_EACH(HG_SCHEMA_VISIT, Name, __VA_ARGS__)               \
        }                                                                        \
    };                                                                           \
    static_assert(true, "")
