/*
 * Builds the lists behind the terms that tests are written in. keep() copies the items into an
 * arena that lasts until the program exits, so handles can be copied without owning anything.
 * Where items have to be computed or joined, a temporary vector gathers them and the assignment to
 * items makes the lasting copy.
 */
#include "tests/support/terms.h"

#include <cstring>
#include <deque>
#include <memory_resource>
#include <vector>

namespace test {

const void* keep(const void* first, size_t first_bytes, const void* second, size_t second_bytes) {
    // As a local static, the arena is ready even when a constant in another source file is
    // initialised first.
    static std::pmr::monotonic_buffer_resource arena;
    if (first_bytes + second_bytes == 0) return nullptr;
    auto* copy = static_cast<std::byte*>(arena.allocate(first_bytes + second_bytes));
    // An empty list has a null pointer, which memcpy must not be given even for zero bytes.
    if (first_bytes != 0) std::memcpy(copy, first, first_bytes);
    if (second_bytes != 0) std::memcpy(copy + first_bytes, second, second_bytes);
    return copy;
}

Values::Values(Place place, Word word) : items{{place, word}} {}
Values::Values(Place place, Word word, StoreMark mark) : items{{place, word, mark.address}} {}

Values::Values(Place first, std::initializer_list<Word> words) {
    std::vector<Value> all;
    for (const Word word : words) {
        all.push_back({first, word});
        // Cells advance by their width and registers by one: two words from s16 offset 0 fill
        // offsets 0 and 2, and from a0 they fill a0 and a1.
        first.index += first.kind == Place::memory ? first.bytes : 1;
    }
    items = {all.data(), all.size()};
}

Values::Values(std::initializer_list<Values> parts) {
    std::vector<Value> all;
    for (const Values& part : parts) {
        all.insert(all.end(), part.items.begin(), part.items.end());
        // One exclusive part makes the whole list exclusive.
        exclusive |= part.exclusive;
    }
    items = {all.data(), all.size()};
}

Values& Values::operator+=(const Values& more) {
    items += more.items;
    exclusive |= more.exclusive;
    return *this;
}

Values operator+(Values first, const Values& second) { return first += second; }

Values only(Values values) {
    values.exclusive = true;
    return values;
}

Values fill(Address first, u32 bytes, Word byte) {
    std::vector<Value> all;
    for (u32 offset = 0; offset < bytes; ++offset) all.push_back({mem.u8(first + offset), byte});
    Values values;
    values.items = {all.data(), all.size()};
    return values;
}

Argument points_to(Values values) { return {Argument::pointer, values}; }
Argument halves(std::initializer_list<Word> halfwords) { return points_to(Values(pointee.s16(), halfwords)); }
Argument words(std::initializer_list<Word> words) { return points_to(Values(pointee.s32(), words)); }
Argument with(Values values) { return {Argument::condition, values}; }

// The first item is the target, so the list must not be empty.
Call::Call(std::initializer_list<Argument> target_and_arguments)
    : target(target_and_arguments.begin()->word.value),
      arguments(target_and_arguments.begin() + 1, target_and_arguments.size() - 1) {}

const Reply::Function* Reply::kept(Function function) {
    static std::deque<Function> functions;
    // A deque keeps earlier elements in place as it grows, so the pointers handed out stay valid.
    return &functions.emplace_back(std::move(function));
}

Answers::Answers(Address callee, Reply reply) : scripts{{callee, {reply}}} {}
Answers::Answers(Address callee, std::initializer_list<Reply> replies) : scripts{{callee, replies}} {}

Answers::Answers(std::initializer_list<Answers> parts) {
    // Parts are joined without merging. If two name the same callee, ScriptedHost::script() lets
    // the later one win.
    for (const Answers& part : parts) scripts += part.scripts;
}

}  // namespace test
