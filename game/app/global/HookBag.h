#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

// The machinery of the ports: std::function operations through which a lower floor calls the features above
// it. Each port starts at a default that says nobody filled it and answers the neutral value of its result;
// the owning feature fills it when it loads, and the start-up check lists the ports still at their default.
namespace hookbag {

// How a set's error line names an unset port: "<what> <port> is not <verb>". A set without `what` answers
// silently.
struct Label {
    const char* what = nullptr;
    const char* verb = "installed";

    void say(const char* hook) const;
};

inline constexpr Label kQuiet{};

template <class Signature>
struct Unset;

// The default of a port with that signature. All of them share the type, so a port holds its default exactly
// while its target is of this type (or of the set's own default's type).
template <class R, class... Args>
struct Unset<R(Args...)> {
    Label label;
    const char* name = "";

    R operator()(Args...) const {
        label.say(name);
        if constexpr (std::is_reference_v<R>) {
            static const std::remove_cvref_t<R> kNeutral{};
            return kNeutral;
        } else if constexpr (!std::is_void_v<R>) {
            return R{};
        }
    }
};

// A default answers a value or a reference to a const one, made from nothing; a port that hands out a mutable
// reference or a value without a neutral state has no generic default, and its set gives one of its own.
template <class R>
inline constexpr bool kHasNeutral = [] {
    using Value = std::remove_cvref_t<R>;
    const bool mutableReference = std::is_reference_v<R> && !std::is_const_v<std::remove_reference_t<R>>;
    return std::is_void_v<R> || (!mutableReference && std::is_default_constructible_v<Value>);
}();

template <class R, class... Args>
void unset(std::function<R(Args...)>& hook, const Label& label, const char* name) {
    if constexpr (kHasNeutral<R>) {
        hook = Unset<R(Args...)>{label, name};
    }
}

// A port: one operation a lower floor calls and the feature above it fills, declared with HG_PORT inside its
// set, which it joins. It starts at the generic default (the set's label says "<what> <port> is not <verb>"
// on a call, and it answers the neutral value), or at the set's own default (`PortSet::defaults`).
class PortBase {
  public:
    virtual ~PortBase() = default;
    virtual const char* name() const = 0;
    virtual const std::type_info& held() const = 0;
    virtual void toGeneric(const Label& label) = 0;
};

// The ports of one feature: they follow from the HG_PORT lines, so a new port is one line. A set is made once
// (HG_PORT_SET), never copied: its list points into it. The set is the first base of its struct, so the ports
// of the struct and of its other bases (groups of ports by what they serve) join it as they are made.
class PortSet {
  public:
    PortSet() { building() = this; }
    PortSet(const PortSet&) = delete;
    PortSet& operator=(const PortSet&) = delete;
    virtual ~PortSet() = default;

    const Label& label() const { return label_; }
    void setLabel(const Label& label) { label_ = label; }

    // Every port back at its default: the generic one, then the set's own.
    void reset();

    // The ports nobody has filled since the last reset, in the order they are declared.
    std::vector<std::string> neutral() const;

    void join(PortBase& port) { ports_.push_back({&port, nullptr}); }

    // The set whose members are being made; a port made outside a set joins none.
    static PortSet*& building();

  protected:
    // A set whose ports answer something other than the neutral value before their owner fills them, or
    // answer it quietly, sets that here; it runs on every reset, so a default that keeps state starts afresh.
    virtual void defaults() {}

  private:
    struct Entry {
        PortBase* port;
        const std::type_info* fallback;
    };
    Label label_;
    std::vector<Entry> ports_;
};

template <class Signature>
class Port;

template <class R, class... Args>
class Port<R(Args...)> final : public std::function<R(Args...)>, public PortBase {
  public:
    using Function = std::function<R(Args...)>;

    explicit Port(const char* name) : name_(name) {
        if (PortSet* set = PortSet::building()) {
            set->join(*this);
        }
    }
    // A copy (a caller keeping the operation it wraps) takes the operation, not the place in a set.
    Port(const Port& other) : Function(static_cast<const Function&>(other)), PortBase(), name_(other.name_) {}
    Port& operator=(const Port& other) {
        Function::operator=(static_cast<const Function&>(other));
        return *this;
    }
    Port& operator=(const Function& fn) {
        Function::operator=(fn);
        return *this;
    }
    template <class F>
    requires(std::is_constructible_v<Function, F> &&
             !std::is_base_of_v<Function, std::remove_cvref_t<F>>) Port&
    operator=(F&& fn) {
        Function::operator=(Function(std::forward<F>(fn)));
        return *this;
    }

    const char* name() const override { return name_; }
    const std::type_info& held() const override { return Function::target_type(); }
    void toGeneric(const Label& label) override {
        Function::operator=(nullptr);
        hookbag::unset(static_cast<Function&>(*this), label, name_);
    }
    // Back at the generic default, without an error line: the neutral answer is what callers expect until the
    // owner loads.
    void quiet() { toGeneric(kQuiet); }

  private:
    const char* name_;
};

// A port through which a lower floor hands a feature a value that may come before the feature loads: until
// the feature fills it, the port keeps the latest value, and filling it hands that value over at once, so no
// module takes an early value by hand. A reset drops both.
template <class T>
class KeptPort final : public PortBase {
  public:
    using Function = std::function<void(const T&)>;

    explicit KeptPort(const char* name) : name_(name) {
        if (PortSet* set = PortSet::building()) {
            set->join(*this);
        }
    }
    KeptPort(const KeptPort&) = delete;
    KeptPort& operator=(const KeptPort&) = delete;

    void operator()(const T& value) {
        if (fill_) {
            fill_(value);
        } else {
            kept_ = value;
        }
    }
    KeptPort& operator=(Function fill) {
        fill_ = std::move(fill);
        if (fill_ && kept_) {
            const T value = *std::exchange(kept_, std::nullopt);
            fill_(value);
        }
        return *this;
    }
    // The value that came while nobody filled the port.
    const std::optional<T>& kept() const { return kept_; }

    const char* name() const override { return name_; }
    const std::type_info& held() const override { return fill_ ? fill_.target_type() : typeid(void); }
    void toGeneric(const Label&) override {
        fill_ = nullptr;
        kept_.reset();
    }

  private:
    const char* name_;
    Function fill_;
    std::optional<T> kept_;
};

}  // namespace hookbag

// Inside a PortSet: a port named `name` with the signature that follows.
#define HG_PORT(name, ...)              \
    ::hookbag::Port<__VA_ARGS__> name { \
#name                           \
    }

// Inside a PortSet: a port named `name` that keeps a value of type `T` until its feature fills it.
#define HG_KEPT_PORT(name, T)     \
    ::hookbag::KeptPort<T> name { \
#name                     \
    }
