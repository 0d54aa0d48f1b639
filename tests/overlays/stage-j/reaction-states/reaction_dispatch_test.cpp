#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record actor = record(0), main = record(1);
constexpr Address reaction_dispatch = 0x8010D88C, frame_tail = 0x8010E540, resident_80077E7C = 0x80077E7C,
                  resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC;
constexpr Place frame_update_flag = actor.u8(1), reaction_kind = actor.u8(5);
constexpr Place contact_flag = actor.u8(0x5E), flag_29 = actor.u8(0x29), blocked_side = actor.u8(0x5F);

// Every reaction kind names a word of the table; the tail's own address shows the re-entry there.
const Values table{mem.u32(0x801090CC),
                   {0x80120000, 0x80120004, 0x80120008, 0x8012000C, 0x80120010, 0x80120014, 0x80120018, 0x8012001C,
                    0x80120020, 0x80120024, frame_tail, 0x8012002C}};
const Values busy{{contact_flag, 1}, {flag_29, 0x81}, {blocked_side, 3}};
const Values cleared{{contact_flag, 0}, {flag_29, 0}, {blocked_side, 0}};
const Calls closing{
    {resident_80077E7C, actor}, {resident_8004190C, actor, with({frame_update_flag, 1})}, {resident_800518FC, actor}};

TEST(ReactionDispatch, KindsPastTheTableRunOnlyTheFrameTail) {
    play({"stage-j-01", reaction_dispatch, {actor, main}, table + busy},
         {
             {"kind 12", {reaction_kind, 12}, {}, closing, only(cleared + Values{{frame_update_flag, 1}})},
             {"kind 255", {reaction_kind, 255}, {}, closing, only(cleared + Values{{frame_update_flag, 1}})},
             {.name = "the tail's stores, in order",
              .given = {reaction_kind, 12},
              .stores = {{contact_flag, 0}, {flag_29, 0}, {blocked_side, 0}, {frame_update_flag, 1}}},
             {"a nonzero frame_update_flag only clears",
              {{reaction_kind, 200}, {frame_update_flag, 2}},
              {},
              {},
              only(cleared)},
         });
}

// A word that names no reaction block leaves to the host with the table slot's address in v1 and its word in v0.
TEST(ReactionDispatch, AKindLeavesToItsTableWord) {
    for (const u32 k : {0u, 1u, 2u, 11u}) {
        SCOPED_TRACE(k);
        const u32 word = 0x80120000 + 4 * k;
        play({"stage-j-01", reaction_dispatch, {actor, main}, Values{mem.u32(0x801090CC + 4 * k), word} + busy},
             {{.name = "leaves",
               .given = {reaction_kind, k},
               .calls = {},
               .holds = only({{v0, word}, {v1, 0x801090CC + 4 * k}, {s2, actor}, {s3, main}}),
               .exit = word}});
    }
}

TEST(ReactionDispatch, ATableWordNamingTheTailRunsOnlyTheTail) {
    play({"stage-j-01", reaction_dispatch, {actor, main}, table + busy},
         {{"kind 10", {reaction_kind, 10}, {}, closing, only(cleared + Values{{frame_update_flag, 1}})}});
}

// Stage L's copy reads its own reaction table; its frame tail lies at the same distance from its entry.
TEST(ReactionDispatch, StageLsCopyLeavesToItsOwnTableWord) {
    constexpr Address reaction_dispatch = 0x8010DD90;
    play({"stage-l-01", reaction_dispatch, {actor, main}, Values{mem.u32(0x80109100 + 4 * 3), 0x8012000C} + busy},
         {{.name = "leaves",
           .given = {reaction_kind, 3},
           .calls = {},
           .holds = only({{v0, 0x8012000C}, {s2, actor}, {s3, main}}),
           .exit = 0x8012000C}});
    play({"stage-l-01", reaction_dispatch, {actor, main}, busy},
         {{"kind 12", {reaction_kind, 12}, {}, closing, only(cleared + Values{{frame_update_flag, 1}})}});
}

// Stage-h-02 holds stage H's copy whole, at 0x8010FE34, with its own table.
TEST(ReactionDispatch, StageHsWholeCopyLeavesToItsOwnTableWord) {
    constexpr Address reaction_dispatch = 0x8010FE34;
    play({"stage-h-02", reaction_dispatch, {actor, main}, Values{mem.u32(0x8010912C + 4 * 3), 0x8012000C} + busy},
         {{.name = "leaves",
           .given = {reaction_kind, 3},
           .calls = {},
           .holds = only({{v0, 0x8012000C}, {v1, 0x8010912C + 4 * 3}, {s2, actor}, {s3, main}}),
           .exit = 0x8012000C}});
    play({"stage-h-02", reaction_dispatch, {actor, main}, busy},
         {{"kind 12", {reaction_kind, 12}, {}, closing, only(cleared + Values{{frame_update_flag, 1}})}});
}

}  // namespace
}  // namespace test
