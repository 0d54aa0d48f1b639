/*
 * Runs the routine that finishes a card read and checks its calls, the card record's final fields
 * and, for some cases, the order of its writes. It polls four handles: the first leads to a check
 * of the data block, and the other three count as failures. Failures ask for a repeat until the
 * same kind occurs three times in a row; then the file is erased and the request ends. The shared
 * values ends, fails and repeats describe the possible outcomes.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record card{0x800BF498}, data = record(0), table = record(1);
constexpr Address finish_read = 0x8018B7E4;
constexpr Address resident_80080840 = 0x80080840, resident_bios_file_close = 0x800808F0, resident_8009BAB0 = 0x8009BAB0,
                  resident_print_to_buffer = 0x8009B0C0, resident_80080910 = 0x80080910;
constexpr Address name_format = 0x8018A090, name_prefix = 0x8018A0A0;
constexpr Place step = card.u8(0x02), result = card.u8(0x3E), request = card.u8(0x3F), byte_40 = card.u8(0x40),
                port = card.u8(0x46), selected_slot = card.u8(0x47), byte_51 = card.u8(0x51),
                repeat_byte = card.u8(0x5B);
// The file name is built inside the routine's own 0x50-byte stack frame, at +0x18.
constexpr Record text_buffer = frame(0x50) + 0x18;

/// The nth handle of the first group has fired, and the last of the second group always has.
Answers fires(int n) {
    // Passing 0 matches no handle of the first group, which models a read still under way. Handle
    // 8 must fire, as the waits on the second group expect polls 5 to 8.
    return {resident_80080840, [n](Machine& m) { return m[a0] == n || m[a0] == 8; }};
}

Calls tests(int first, int last) {
    Calls calls;
    for (int handle = first; handle <= last; ++handle) calls += {{resident_80080840, handle}};
    return calls;
}

const Call closes = {resident_bios_file_close, 6};
// The argument 0x10 is port 1 times 16. The second group is polled both before and after the call.
const Calls card_operation = {tests(5, 8), {resident_8009BAB0, 0x10}, tests(5, 8)};
const Values ends = {{request, 0}, {byte_40, 0}}, fails = {{result, 2}, ends};
// The low half of repeat_byte is the kind of failure and the high half counts its repeats: 0x01,
// then 0x11, then 0x21. Another kind starts over, so 0x13 followed by the second handle gives
// 0x02.
Values repeats(int value) { return {{result, 0}, {byte_51, 0}, {step, 0}, {request, 5}, {repeat_byte, value}}; }
const Calls erases = {{resident_print_to_buffer, text_buffer, name_format, 0x10, name_prefix, 7},
                      {resident_80080910, text_buffer}};

TEST(CardReadCompletion, JudgesTheReadAndErasesAtTheThirdFailureInARow) {
    // A valid block: the marker and the XOR of all bytes up to it.
    const Values block = {{data.u8(0), 0x11}, {data.u8(0x5FD), 0x42}, {data.u8(0x5FE), {3, 0x11 ^ 0x42 ^ 3}}};
    // 0x12 is the XOR without the 0x42 at 0x5FD, so a sum that stops one byte early would wrongly
    // match. The correct value is 0x50, marker included.
    const Values xor_differs = {data.u8(0x5FF), 0x11 ^ 3};
    // Nonzero starting values make each reset to 0 visible.
    const Values active_request = {{step, 4}, {request, 3}, {byte_40, 1}, {byte_51, 11}};
    // A valid block leaves repeat_byte as it was. Port 0x11 still gives 0x10, as only the low byte
    // of port times 16 counts. Port 0xFF fails at once, with no repeat, no erase and no change to
    // repeat_byte.
    play({"card-file",
          finish_read,
          {card},
          {{card.u32(4), 6},
           {card.u32(8), table},
           {card.u32(0x14), data},
           {card.u32(0x1C), {1, 2, 3, 4, 5, 6, 7, 8}},
           {port, 1},
           {selected_slot, 2},
           {table.u8(2 * 60 + 4), 7},
           block,
           active_request},
          fires(1)},
         {
             {"still reading", {result, 9}, fires(0), tests(1, 4), only({result, 0}), any, {{result, 0}}},
             {"a valid block", {repeat_byte, 0x21}, {}, {resident_80080840, closes}, only({{result, 1}, ends})},
             {"first XOR mismatch",
              {xor_differs, {repeat_byte, 0x02}},
              {},
              {resident_80080840, closes},
              only(repeats(0x01)),
              any,
              {{result, 1}, {repeat_byte, 0x01}, {result, 0}, {byte_51, 0}, {step, 0}, {request, 5}}},
             {"second XOR mismatch",
              {xor_differs, {repeat_byte, 0x01}},
              {},
              {resident_80080840, closes},
              only(repeats(0x11))},
             {"third XOR mismatch",
              {xor_differs, {repeat_byte, 0x11}},
              {},
              {resident_80080840, closes, erases},
              only({fails, {repeat_byte, 0x21}}),
              any,
              {{result, 1}, {repeat_byte, 0x21}, {result, 2}, {request, 0}, {byte_40, 0}}},
             {"no marker", {data.u8(0x5FE), 2}, {}, {resident_80080840, closes}, only(repeats(0x01))},
             {"fourth handle",
              {repeat_byte, 0x34},
              fires(4),
              {tests(1, 4), closes, card_operation},
              only(repeats(0x04))},
             {"third handle", {repeat_byte, 0x01}, fires(3), {tests(1, 3), closes}, only(repeats(0x03))},
             {"third handle again", {repeat_byte, 0x03}, fires(3), {etc}, only(repeats(0x13))},
             {"then the second", {repeat_byte, 0x13}, fires(2), {tests(1, 2), closes}, only(repeats(0x02))},
             {"the port's low byte", {{port, 0x11}, {repeat_byte, 0}}, fires(4), {tests(1, 4), closes, card_operation}},
             {"no port", {{port, 0xFF}, {repeat_byte, 0x12}}, fires(2), {tests(1, 2), closes}, only(fails)},
             {"no port, XOR mismatch", {{port, 0xFF}, xor_differs}, {}, {resident_80080840, closes}, only(fails)},
             // The file number is byte +4 of the record at +0x08 plus 60 times the selected slot, whatever the slot.
             {"selected slot 15",
              {{repeat_byte, 0x12}, {selected_slot, 15}, {table.u8(15 * 60 + 4), 7}},
              fires(2),
              {tests(1, 2), closes, erases},
              only({fails, {repeat_byte, 0x22}})},
         });
}

}  // namespace
}  // namespace test
