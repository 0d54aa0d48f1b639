/*
 * Runs the stage-a frame dispatcher at 0x8010EF9C and its single-record pieces at 0x8010F288 and
 * 0x8010F214, and checks the calls, stores, registers and access order that result. The first test
 * covers how a state byte picks the point where a chain of phases is entered. The other three
 * follow the height limit that can take the event phase's place, through those same three start
 * addresses, with main_actor for the dispatcher and other for the pieces. A play call shares its
 * start and given values among its rows, and a row's own values are laid over them.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The dispatcher is started without arguments and works on the record at this fixed address. The
// pieces get other as an argument and must work on the record they are handed.
constexpr Record main_actor{0x800E7E80}, other = record(0);
constexpr Address resident_8002288C = 0x8002288C, resident_80022C78 = 0x80022C78, actor_event_phase = 0x8010B328,
                  zone_boundary_phase = 0x8010B104;

TEST(FramePhases, TheStateByteChoosesTheChainEntry) {
    // The chain falls through from one entry to the next, so a later entry drops the calls before
    // it: state 0 runs the three groups, state 1 starts at contact_pass and state 2 at the group
    // from 0x8010F018.
    const Calls from_0x8010EFEC{{0x80022760, main_actor}, {0x8010E4CC, main_actor}},
        contact_pass{{0x8010E7C0, main_actor}};
    const Calls from_0x8010F018{0x80022554,
                                0x8010EA88,
                                0x8010ED98,
                                0x8010E080,
                                0x8010E2A4,
                                0x8010E420,
                                {actor_event_phase, main_actor},
                                {zone_boundary_phase, main_actor}};
    // State 3 picks the word that leads out of the code, and state 8 lies beyond the table and
    // runs the chain from its start. The state byte is read after the first call: where that call
    // writes 1, the chain starts at 0x8010EFFC. That entry is past the +0x158 test, so
    // contact_pass runs although +0x158 is 1, while a chain entered at its start skips
    // contact_pass when +0x158 is set.
    play({"stage-a", 0x8010EF9C, {}, {mem.u32(0x80109450), {0x8010EFEC, 0x8010EFFC, 0x8010F018, nowhere}}},
         {
             {"all passes",
              {},
              {},
              {{resident_8002288C, main_actor}, from_0x8010EFEC, contact_pass, from_0x8010F018},
              only()},
             {"beyond the table",
              {main_actor.u8(0), 8},
              {},
              {resident_8002288C, from_0x8010EFEC, contact_pass, from_0x8010F018}},
             {"as the first call leaves them",
              {main_actor.u32(0x158), 1},
              {resident_8002288C, sets({main_actor.u8(0), 1})},
              {resident_8002288C, contact_pass, from_0x8010F018}},
             {"+0x158 set", {main_actor.u32(0x158), other}, {}, {resident_8002288C, from_0x8010EFEC, from_0x8010F018}},
             {"entry 0x8010F018", {main_actor.u8(0), 2}, {}, {resident_8002288C, from_0x8010F018}},
             {.name = "a word of none of the chain entries",
              .given = {main_actor.u8(0), 3},
              .calls = {resident_8002288C},
              .exit = nowhere},
             {"0x800BF816 set",
              {{mem.u8(0x800BF816), 1}, {main_actor.u8(0x16B), 8}},
              {},
              {etc, 0x8010E420, {resident_80022C78, main_actor, 0}, zone_boundary_phase}},
         });
}

// The limit applies with 0x800BF816 set and +0x16B equal to 8. A set +0x145 refuses the placing
// but does not bring the event phase back.
TEST(FramePhases, TheHeightLimitReplacesTheEventPhase) {
    // Level -100 less the offset 20 gives the new y, -120. A y of -50 is past the limit because
    // -50 + 20 = -30 is above -100; -120 gives exactly -100 and is still placed; -121 gives -101
    // and is left alone.
    const Values height_limit{{mem.u8(0x800BF816), 1}, {other.u8(0x16B), 8},   {mem.s16(0x800BF812), -100},
                              {other.s16(0x62), 20},   {other.s16(0x32), -50}, {other.u8(0x29), 1}};
    // Bit 0x80 is added to the byte at +0x29 and the 1 already there stays, which makes 0x81.
    const Values placed = only({{other.s16(0x32), -120}, {other.u8(0x29), 0x81}});
    // 0xFF9C is -100 as an unsigned halfword: the routine gets the level, not the new y. The new y
    // must already be stored when the call is made.
    const Calls placing{{resident_80022C78, other, 0xFF9C, with({other.s16(0x32), -120})}};
    // The zone boundary phase has gates of its own. It is left out with 0x1F800137 set, after the
    // event phase, and with 0x800BF80F set, after the height limit.
    play(
        {"stage-a", 0x8010F288, {other}, height_limit},
        {
            {"y past the limit", {}, {}, {placing, {zone_boundary_phase, other}}, placed},
            {"y at the limit", {other.s16(0x32), -120}, {}, {resident_80022C78, zone_boundary_phase}, placed},
            {"y short of the limit", {other.s16(0x32), -121}, {}, {zone_boundary_phase}, only()},
            {"+0x145 set", {other.u8(0x145), 1}, {}, {zone_boundary_phase}, only()},
            {"+0x16B not 8", {other.u8(0x16B), 7}, {}, {{actor_event_phase, other}, zone_boundary_phase}, only()},
            {"0x800BF816 clear, gate set", {{mem.u8(0x800BF816), 0}, {mem.u8(0x1F800137), 1}}, {}, {actor_event_phase}},
            {"0x800BF80F set", {mem.u8(0x800BF80F), 2}, {}, {resident_80022C78}},
            // Refused, and no boundaries: the progress cells' base stays in a0 and the level in a1.
            {"+0x145 set, 0x800BF80F set",
             {{other.u8(0x145), 1}, {mem.u8(0x800BF80F), 2}},
             {},
             {},
             only({{a0, 0x800BF808}, {a1, 0xFF9C}})},
        });
    // Pointing the first table word at 0x8010F018 lets state 0 enter near the height limit. A
    // refused placing must leave the same a0 and a1 here as in the single-record form.
    play({"stage-a",
          0x8010EF9C,
          {},
          {height_limit
           + Values{{mem.u32(0x80109450), 0x8010F018}, {main_actor.u8(0x16B), 8}, {main_actor.u8(0x145), 1}}}},
         {{.name = "+0x145 set, 0x800BF80F set, from the dispatcher",
           .given = {mem.u8(0x800BF80F), 2},
           .holds = {{a0, 0x800BF808}, {a1, 0xFF9C}}}});
    // This entry places the actor even with 0x800BF816 clear, so that flag has to be tested before
    // coming here. In the last row -28672 - 28672 wraps to 0x2000. The comparison must not use
    // that value: -50 + 28672 = 28622 is past -28672, whereas -50 against 8192 would refuse the
    // placing.
    play({"stage-a", 0x8010F214, {other}, {height_limit, {mem.u8(0x800BF816), 0}}},
         {
             {"0x800BF816 clear", {}, {}, placing, placed},
             {"+0x145 set", {other.u8(0x145), 1}, {}, {}, only()},
             {"only the new y wraps",
              {{mem.u16(0x800BF812), 0x9000}, {other.u16(0x62), 0x7000}},
              {},
              {resident_80022C78},
              {other.u16(0x32), 0x2000}},
         });
}

// The height limit's two stores are made in a section that the dispatcher and its single-record form share at other
// addresses.
TEST(FramePhases, TheHeightLimitsStoresTakeTheirOwnInstructions) {
    // Marking a store with its instruction's address tells the copies of this code apart, though
    // the values they write are equal.
    const auto limit_stores = [](Record actor, Address y_store, Address byte_29_store) {
        return Values{{actor.s16(0x32), -120, marked(y_store)}, {actor.u8(0x29), 0x81, marked(byte_29_store)}};
    };
    const auto height_limit = [](Record actor) {
        return Values{
            {mem.u8(0x800BF816), 1}, {actor.u8(0x16B), 8}, {mem.s16(0x800BF812), -100},      {actor.s16(0x62), 20},
            {actor.s16(0x32), -50},  {actor.u8(0x29), 1},  {mem.u32(0x80109450), 0x8010F018}};
    };
    play({"stage-a", 0x8010EF9C, {}, height_limit(main_actor)},
         {{.name = "dispatcher", .stores = limit_stores(main_actor, 0x8010F0B0, 0x8010F0C4)}});
    play({"stage-a", 0x8010F288, {other}, height_limit(other)},
         {{.name = "the dispatcher's tail alone", .stores = limit_stores(other, 0x8010F300, 0x8010F314)}});
    play({"stage-a", 0x8010F214, {other}, height_limit(other)},
         {{.name = "height limit alone", .stores = limit_stores(other, 0x8010F264, 0x8010F274)}});
}

// The limit level is worked out before the actor's y is read, and the offset is read once more for the new y.
TEST(FramePhases, TheLimitsLevelComesBeforeTheActorsY) {
    const auto height_limit = [](Record actor) {
        return Values{{mem.u8(0x800BF816), 1}, {actor.u8(0x16B), 8},   {mem.s16(0x800BF812), -100},
                      {actor.s16(0x62), 20},   {actor.s16(0x32), -50}, {mem.u32(0x80109450), 0x8010F018}};
    };
    // The +0x145 test comes after the level is loaded, which is why a refused placing still leaves
    // the level in a1. The first read of +0x62 serves the comparison and the second the new y.
    const auto order = [](Record actor) {
        return Accesses{etc,
                        load(mem.u16(0x800BF812)),
                        load(actor.u8(0x145)),
                        load(actor.u16(0x62)),
                        load(actor.u16(0x32)),
                        load(actor.u16(0x62)),
                        store(actor.u16(0x32), -120),
                        resident_80022C78,
                        etc};
    };
    play({"stage-a", 0x8010EF9C, {}, height_limit(main_actor)},
         {{.name = "dispatcher", .accesses = order(main_actor)}});
    play({"stage-a", 0x8010F288, {other}, height_limit(other)},
         {{.name = "the dispatcher's tail alone", .accesses = order(other)}});
    play({"stage-a", 0x8010F214, {other}, height_limit(other)},
         {{.name = "height limit alone", .accesses = order(other)}});
}

}  // namespace
}  // namespace test
