#include "tests/overlays/stage-b/contacts/pair.h"

namespace test::contacts {
namespace {

constexpr Address hand_over = 0x8001FDB4;
const Values handing_over = {mover.u8(0x144), 1};

Scene meeting(Address start, int flag = 0) {
    return {"stage-b-01",
            start,
            {mover, other, flag},
            {sizes(), other_at_centre(), {other.u8(0), 1}, {angle, direction}},
            fixed_angles()};
}

TEST(ClassReaction, WhileActive) {
    play(meeting(0x8010B168),
         {
             {"apart", handing_over, {classify, -1}, {{classify, mover, other, 0}}, only()},
             {"+0 not 1", {other.u8(0), 3}, {}, {classify}, only()},
             {"handed over", handing_over, {classify, 1}, {classify, {hand_over, other, -32767, 3, 30}}, only()},
             {"handed to resident_8001F054 with bit 0x8000",
              {handing_over, {status, 0x8000}},
              {},
              {classify, {0x8001F054, mover, other}},
              only()},
             {"beside",
              handing_over,
              {classify, 2},
              {etc, {turn, direction, facing, 1}},
              only({pushed(), {turn_code, 3}})},
             {"beside, bit 0x04 set", {flags, 4}, {}, {classify, turn}, only({turn_code, 3})},
             {"class 1: the y placement",
              {},
              {classify, 1},
              {classify, {land, mover, 150, with({y, 1800})}},
              only({y, 1800})},
             {"+0x145 bit 0 set", {vertical_motion, 1}, {classify, 1}, {classify}, only()},
             {"class 3", {}, {classify, 3}, {classify}, only()},
         });
}

TEST(ClassReaction, WithReset) {
    const Values fixed = {other.u8(0), 5};
    play(meeting(0x8010B2FC, 1), {
                                     {"bit 0x0200", {status, 0x8200}, {}, {}, only()},
                                     {"bit 0x8000", {status, 0x8000}, {}, {{contact_test, mover, other}}, only()},
                                     {"bit 0x8000, +0 not 1", {{status, 0x8000}, fixed}, {}, {}, only()},
                                     {"apart", fixed, {classify, -1}, {{classify, mover, other, 1}}, only()},
                                     {"handed over",
                                      handing_over,
                                      {},
                                      {classify, {hand_over, other, 2, 16, 30, with({gate, 0})}},
                                      only({gate, 2})},
                                     {.name = "reset",
                                      .given = {fixed, {flags, 4}},
                                      .answers = {classify, 1},
                                      .stores = {{other.u8(0), 1}, {other.u8(4), {2, 0, 0}}, pushed()}},
                                 });
    play(meeting(0x8010B2FC, 0), {{.name = "no reset without the flag", .given = fixed, .stores = pushed()}});
}

TEST(ClassReaction, WithPairing) {
    const Values pairing = {{other.u8(0x46), 1}, {mover.u8(4), 1}};
    const Values dealt_with = {retired(other), {other.u8(0x2B), 0x92}};
    const Values beside = {{x, 1100}, {flag_60, 1}, {z, 3051}, {turn_code, 3}, {other.u8(0x5E), 3}};
    const Values bit_08_case = {{side, 1}, {mover.u8(0x46), 198}};
    play(meeting(0x8010BA18),
         {
             {"gate byte set", {gate, 1}, {touch, 1}, {{touch, mover, other}}, only(retired(other))},
             {"gate byte set, no contact", {gate, 1}, {}, {touch}, only()},
             {"handed over",
              {handing_over, {status, 0x200}},
              {},
              {{classify, mover, other, 0}, {hand_over, other, 1, 3, 30}}},
             {"bit 0x0200", {pairing, {status, 0x200}}, {}, {classify}, only()},
             {"bit 0x04 set", {pairing, {flags, 4}}, {}, {classify}, only()},
             {.name = "the pairing", .given = pairing, .stores = {state_19_set(), dealt_with}},
             {.name = "the pairing in state 19", .given = {pairing, state(19)}, .stores = dealt_with},
             {"class 0", {}, {}, {classify}, only()},
             {"class 1: the y placement", {}, {classify, 1}, {classify, {land, mover, 50}}, only({y, 1800})},
             {.name = "class 3", .given = {bit_08_case, {side, 0}}, .answers = {classify, 3}, .stores = beside},
             {"class 2 with the bit 0x08 case",
              bit_08_case,
              {classify, 2},
              {etc},
              only({beside, {turn_code, 11}, {other.u8(0x5E), 11}})},
         });
}

TEST(ClassReaction, WithWordPlacement) {
    const Values pushed_out_flags = {{flag_60, 1}, {turn_code, 3}};
    play(meeting(0x8010BC80),
         {
             {"bit 0x0200", {status, 0x200}, {}, {}, only()},
             {"bit 0x8000", {{status, 0x8000}, {other.u8(0), 5}}, {}, {{contact_test, mover, other}}, only()},
             {"apart", {}, {classify, -1}, {{classify, mover, other, 0}}, only()},
             {"handed over", handing_over, {}, {classify, {hand_over, other, -32764, 16, 30}}, only()},
             {"class 1: the y placement",
              {fine_y, 7},
              {classify, 1},
              {classify, {land, mover, with({y, 0})}},
              only({fine_y, 1800 << 16})},
             {"class 3", {}, {classify, 3}, {etc}, only({pushed(), pushed_out_flags})},
             {"bit 0x04 set", {flags, 4}, {}, {classify, turn}, only(pushed_out_flags)},
         });
}

}  // namespace
}  // namespace test::contacts
