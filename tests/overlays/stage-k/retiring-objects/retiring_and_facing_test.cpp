/*
 * Plays eight object routines that share one set-up and the same idle and final states, and differ
 * in what they do in state 1. A table holds each member's constants, and row builders turn them
 * into expected calls and stores, so that one description covers several routines. In state 1 some
 * members retire on a progress byte, some turn toward a reference point, and one follows the
 * retiring rule or a gated rule depending on area_section. The byte at +5 records that a member
 * has retired or has made its one switch.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_800519E0 = 0x800519E0, resident_80077C40 = 0x80077C40, resident_800782B0 = 0x800782B0,
                  resident_angle_approach = 0x800776F8, resident_80077CFC = 0x80077CFC, resident_80077E7C = 0x80077E7C,
                  resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624;
constexpr Place byte_1 = self.u8(1), main_state = self.u8(4), retired_or_switched = self.u8(5),
                flags_0B = self.u8(0x0B), resource = self.u32(0x3C), heading = self.u16(0x56), extents = self.u16(0x80);
constexpr Place ref_x = mem.s16(0x1F800160), ref_z = mem.s16(0x1F800164), progress_800BF841 = mem.u8(0x800BF841),
                area_section = mem.u8(0x800BF871), progress_800BFA55 = mem.u8(0x800BFA55),
                progress_800BFA57 = mem.u8(0x800BFA57);

constexpr Address resource_800ECF90 = 0x800ECF90;

// The addresses are used in two ways. call_800519E0_a2 and resource_word name words whose contents
// the routine reads, while call_800519E0_a3 and table are passed on as they are. The four extents
// go to the halfwords from +0x80 on.
struct Member {
    Address routine;
    int call_800519E0_a1;
    Address call_800519E0_a2, call_800519E0_a3, resource_word, table;
    int index;  // while area_section is not 4
    int extent[4];
};

// The table of members.
constexpr Member gated{0x8010FA48, 15, 0x800ECFD4, 0x801177F0, resource_800ECF90, 0x8011A738, 2, {128, 256, 224, 384}};
constexpr Member retiring[] = {
    {0x8010FC58, 17, 0x800ECFAC, 0x801174A0, 0x800ECFE4, 0x8011AEAC, 1, {128, 256, 160, 304}},
    {0x8010FDB4, 15, 0x800ECFCC, 0x80117590, resource_800ECF90, 0x8011A738, 7, {90, 180, 128, 224}},
};
// Kept under its own name because it also belongs to the facing group, takes another index at
// area_section 4 and stores its extents in its own order.
constexpr Member by_area_section{0x8011039C,        15,         0x800ECFBC, 0x80117518,
                                 resource_800ECF90, 0x8011A738, 5,          {128, 256, 128, 324}};
constexpr Member facing[] = {
    {0x8010FF10, 15, 0x800ECFC0, 0x80117688, resource_800ECF90, 0x8011A738, 3, {96, 192, 128, 256}},
    {0x80110094, 15, 0x800ECFC4, 0x80117610, resource_800ECF90, 0x8011A738, 1, {96, 192, 128, 224}},
    {0x80110218, 15, 0x800ECFC8, 0x80117700, resource_800ECF90, 0x8011A738, 0, {96, 192, 128, 208}},
    by_area_section,
};
// Stands outside the facing group because byte 0x800BF841 does not hold it back.
constexpr Member always_facing{0x80110548,        15,         0x800ECFD0, 0x80117778,
                               resource_800ECF90, 0x8011A738, 16,         {96, 192, 128, 314}};

constexpr u32 set_up_value = 0x80123450, resource_value = 0x80198760;

const List<Member> every_member{gated,     retiring[0], retiring[1],     facing[0],
                                facing[1], facing[2],   by_area_section, always_facing};

// Puts recognisable values behind the two addresses, so that an expected call or store tells the
// word's contents from its address.
Values words_of(const Member& member) {
    return {{mem.u32(member.call_800519E0_a2), set_up_value}, {mem.u32(member.resource_word), resource_value}};
}

const Values reference{{ref_x, -300}, {ref_z, 0x1234}};

/// The set-up of one member, from resident_800519E0 to its first heading; `index` as area_section makes it.
Row set_up(const Member& member, int index, const char* name = "set up") {
    // The stores are listed in the order in which the routine makes them, with the state already 1
    // before the last extent and the heading written last.
    const int* e = member.extent;
    Values stores{{resource, resource_value}};
    // This member writes +0x82 before +0x80. The final memory is the same, so the difference
    // matters to the ordered list of stores alone.
    if (member.routine == by_area_section.routine) {
        stores = stores + Values{{self.u16(0x82), e[1]}, {self.u16(0x80), e[0]}};
    } else {
        stores = stores + Values{{self.u16(0x80), e[0]}, {self.u16(0x82), e[1]}};
    }
    stores =
        stores
        + Values{{self.u16(0x84), e[2]}, {main_state, 1}, {flags_0B, 0xC0}, {self.u16(0x86), e[3]}, {heading, 0x1234}};
    // The flags start at 0x7F and end at exactly 0xC0, which shows that the old bits are replaced,
    // not merged.
    return {.name = name,
            .given = {{main_state, 0}, {flags_0B, 0x7F}},
            .answers = {{resident_800519E0, 0}, {resident_800782B0, 0x1234}},
            .calls = {{resident_800519E0, self, member.call_800519E0_a1, set_up_value, member.call_800519E0_a3},
                      {resident_80077C40, self, member.table, index},
                      {resident_800782B0, self + 0x2C, -300, 0x1234}},
            .holds = only({{resource, resource_value},
                           {extents, {e[0], e[1], e[2], e[3]}},
                           {main_state, 1},
                           {flags_0B, 0xC0},
                           {heading, 0x1234}}),
            .stores = stores};
}

// In the first row the set-up call refuses, nothing is stored and the state stays 0, which is what
// makes the routine try again.
const Rows idle_states{
    {"resident_800519E0 answers 1: again next frame",
     {main_state, 0},
     {resident_800519E0, 1},
     {resident_800519E0},
     only(),
     any,
     {}},
    {"state 2", {main_state, 2}, {}, {}, only()},
    {"state 3 calls resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
    {"state 4", {main_state, 4}, {}, {}, only()},
    {"state 255", {main_state, 255}, {}, {}, only()},
};

TEST(RetiringAndFacingObjects, SetUpAndTheStatesWithoutARule) {
    for (const Member& member : every_member) {
        play({"stage-k", member.routine, {self}, words_of(member) + reference}, idle_states);
        // Values of area_section on both sides of 4 take the other index.
        for (int other_value : {3, 5}) {
            play({"stage-k", member.routine, {self}, words_of(member) + reference + Values{area_section, other_value}},
                 {set_up(member, member.index)});
        }
    }
}

TEST(RetiringAndFacingObjects, TwoMembersTakeTheirIndexByAreaSection) {
    // The index at area_section 4 is 17 instead of 2 for the gated member, and 4 instead of 5 for
    // the other.
    for (auto [member, at_4] : {std::pair{gated, 17}, std::pair{by_area_section, 4}}) {
        play({"stage-k", member.routine, {self}, words_of(member) + reference + Values{area_section, 4}},
             {set_up(member, at_4, "area_section at 4")});
    }
}

// The first call is expected to find the byte at +1 already set, so the routine must write it
// before calling resident_80077E7C.
const Calls per_frame_calls{
    {resident_80077E7C, self, with({byte_1, 1})}, {resident_8004190C, self}, {resident_800518FC, self}};

// Retiring happens when byte 0x800BFA55 is 2 or more, and the frame that retires makes no calls.
// The mark at +5 is lasting: the byte falling back to 0 does not wake the object, and 0x80 counts
// as a mark just like 1. Byte 0x800BF841 is set in the first row to show that it holds nothing
// back under this rule.
const Rows retiring_rule{
    {"runs before byte 0x800BFA55 reaches 2",
     {{main_state, 1}, {progress_800BFA55, 1}, {progress_800BF841, 1}},
     {},
     per_frame_calls,
     only({byte_1, 1})},
    {"retires at 2, nothing else", {{main_state, 1}, {progress_800BFA55, 2}}, {}, {}, only({retired_or_switched, 1})},
    {"and on a later one", {{main_state, 1}, {progress_800BFA55, 200}}, {}, {}, only({retired_or_switched, 1})},
    {"retired, whatever byte 0x800BFA55 holds",
     {{main_state, 1}, {retired_or_switched, 1}, {progress_800BFA55, 0}},
     {},
     {},
     only()},
    {"any nonzero +5", {{main_state, 1}, {retired_or_switched, 0x80}, {progress_800BFA55, 0}}, {}, {}, only()},
};

TEST(RetiringAndFacingObjects, RetiringRule) {
    for (const Member& member : retiring) {
        play({"stage-k", member.routine, {self}, reference}, retiring_rule);
    }
    // At area_section 4 the gated member follows the same rule as the retiring ones, so +5 means
    // retired here and switched elsewhere.
    play({"stage-k", gated.routine, {self}, reference + Values{area_section, 4}}, retiring_rule);
}

TEST(RetiringAndFacingObjects, GatedRuleWhileAreaSectionIsNot4) {
    for (int other_value : {3, 5}) {
        // Byte 0x800BFA55 at 5 does not retire the member here. The switch waits for byte
        // 0x800BFA57 to reach 3 and passes index 17, the one its set-up takes at area_section 4.
        // The mark at +5 is stored first and keeps the next frame from switching again, while the
        // per-frame calls go on. With the gate set, even 9 in byte 0x800BFA57 causes no switch.
        play({"stage-k", gated.routine, {self}, reference + Values{area_section, other_value}},
             {
                 {"the gate holds it",
                  {{main_state, 1}, {progress_800BF841, 1}, {progress_800BFA57, 9}},
                  {},
                  {{resident_80077E7C, self}},
                  only({byte_1, 1})},
                 {"before byte 0x800BFA57 reaches 3",
                  {{main_state, 1}, {progress_800BFA57, 2}, {progress_800BFA55, 5}},
                  {},
                  per_frame_calls,
                  only({byte_1, 1})},
                 {"switches once at 3",
                  {{main_state, 1}, {progress_800BFA57, 3}},
                  {},
                  {Call{resident_80077CFC, self, 0x8011A738, 17, 4}, per_frame_calls},
                  only({{retired_or_switched, 1}, {byte_1, 1}}),
                  any,
                  {{retired_or_switched, 1}, {byte_1, 1}}},
                 {"switched already",
                  {{main_state, 1}, {retired_or_switched, 1}, {progress_800BFA57, 3}},
                  {},
                  per_frame_calls,
                  only({byte_1, 1})},
             });
    }
}

TEST(RetiringAndFacingObjects, FacingRule) {
    // The target is the low half of the answer, sign-extended; the heading is read as a signed half.
    const Answers turning{{resident_800782B0, 0x1F800}, {resident_angle_approach, 0x0ABC}};
    const Calls faces{{resident_800782B0, self + 0x2C, -300, 0x1234}, {resident_angle_approach, -2048, -4096, 128}};
    // Byte 0x800BFA55 at 9 would retire a member of the other group; here it changes nothing. The
    // heading is stored before the byte at +1.
    const Row turns{"turns toward the reference",
                    {{main_state, 1}, {heading, 0xF000}, {progress_800BFA55, 9}},
                    turning,
                    Calls{faces, per_frame_calls},
                    only({{heading, 0x0ABC}, {byte_1, 1}}),
                    any,
                    {{heading, 0x0ABC}, {byte_1, 1}}};
    for (const Member& member : facing) {
        // With the gate set, the reference is not even looked up: the heading stays as it was, and
        // of the per-frame calls the first one remains.
        play({"stage-k", member.routine, {self}, reference},
             {turns,
              {"the gate holds it",
               {{main_state, 1}, {progress_800BF841, 1}, {heading, 0xF000}},
               turning,
               {{resident_80077E7C, self}},
               only({byte_1, 1})}});
    }
    // The same gate byte is set here, yet the heading still turns and all three per-frame calls
    // are made.
    play({"stage-k", always_facing.routine, {self}, reference},
         {turns,
          {"no gate",
           {{main_state, 1}, {progress_800BF841, 1}, {heading, 0xF000}},
           turning,
           Calls{faces, per_frame_calls},
           only({{heading, 0x0ABC}, {byte_1, 1}})}});
}

}  // namespace
}  // namespace test
