#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// The fuzz targets. Each is one entry function over raw input bytes: libFuzzer's LLVMFuzzerTestOneInput
// calls it (fuzz_<target>.cpp, clang builds only), and the corpus replay test calls it with every file of
// tests/fuzz/corpus/<target>/ in every build. A broken property aborts with a message, as a crash would.
namespace fuzz {

// Server bytes through the frame reader, whole and in pieces, against a plain model of the frame format.
// The first byte picks the length limit and the piece sizes.
int frameReader(const std::uint8_t* data, std::size_t size);

// The other two read their input as records: u16 choice, u16 length (cut to what is left), payload; both
// numbers little-endian.

// Each record's choice picks a schema of the catalogue (modulo their number): a payload that decodes must
// encode back to the same bytes and survive its JSON form.
int schemaDecoders(const std::uint8_t* data, std::size_t size);
// The records as the game server's stream to a client in the main scene with every module's handlers
// registered. A choice picks a registered id (modulo their number): below 0x8000 the payload's bytes give
// the values of a well-formed message of the id's schema, up to 0xFF00 the payload goes as it is; from
// 0xFF00 the payload is sent as raw stream bytes. An exception reaching the crash boundary is a failure.
int clientReceive(const std::uint8_t* data, std::size_t size);
// The ids clientReceive's choices pick from, in order.
const std::vector<std::uint16_t>& clientReceiveIds();

// The records as requests to the devserver's dispatch: a choice's bit 15 picks the game connection of the
// fixture's role (else one that never logged in), bit 14 sends the payload as it is (else its bytes give the
// values of a well-formed request), and the rest picks a request (modulo their number). A crash, a handler
// over a second, a row written for the connection without a role, or the role's holdings rising with no
// grant is a failure.
int devServerDispatch(const std::uint8_t* data, std::size_t size);
// The number of requests devServerDispatch's choices pick from.
std::size_t devServerDispatchRoutes();

// Outside input read from files and the store; the input is the file's or the value's bytes unless said.
// A config table's data file, loaded against the rows and sections the JSON library reads from it.
int configTable(const std::uint8_t* data, std::size_t size);
// A layout file's text.
int layout(const std::uint8_t* data, std::size_t size);
// A hot-update file list, which must hold only names inside the update root and survive being written back.
int fileList(const std::uint8_t* data, std::size_t size);
// The local store: the stored account's values, or the store file itself.
int storedValues(const std::uint8_t* data, std::size_t size);
// Rich-text markup, and escaped plain text.
int richText(const std::uint8_t* data, std::size_t size);
// Other players' chat texts with faces.
int chatMarkup(const std::uint8_t* data, std::size_t size);
// Armature data, loaded and played.
int armature(const std::uint8_t* data, std::size_t size);

// Reports the broken property and aborts.
[[noreturn]] void fail(std::string_view what);

template <class Visit>
void forEachRecord(const std::uint8_t* data, std::size_t size, Visit&& visit) {
    std::size_t at = 0;
    while (size - at >= 4) {
        const unsigned choice = data[at] | data[at + 1] << 8;
        const std::size_t length = std::min<std::size_t>(data[at + 2] | data[at + 3] << 8, size - at - 4);
        visit(choice, std::span<const std::uint8_t>(data + at + 4, length));
        at += 4 + length;
    }
}

// One record in that form.
void appendRecord(std::vector<std::uint8_t>& out, unsigned choice, std::span<const std::uint8_t> payload);

}  // namespace fuzz
