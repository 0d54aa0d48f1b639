// The contact of list 0's kind-85 entries with an actor: the depth drives the actor's vertical speed, and from the
// 61st frame of contact on the entry may launch it.
#include "tests/support/machine.h"

namespace test {
namespace {

// The contact takes the actor first. It changes the actor's speeds and state, and keeps its own
// count and its temporary extents in the entry.
constexpr Record actor = record(0), entry = record(1);
constexpr Address kind_85_contact = 0x8010A93C;
constexpr Address resident_80022F04 = 0x80022F04, resident_80074590 = 0x80074590,
                  resident_object_change_state = 0x80054D14, resident_80022D08 = 0x80022D08;
// The word 0x1F800090 feeds the flag byte, with 0 as a case of its own. A nonzero 0x1F800094
// replaces the change of vertical speed by a direct move of the actor.
constexpr Place scratch_1F800090 = mem.u32(0x1F800090), scratch_1F800094 = mem.u32(0x1F800094),
                flag_byte_800BF848 = mem.u8(0x800BF848), progress_800BF81E = mem.u8(0x800BF81E),
                progress_800BFAD5 = mem.u8(0x800BFAD5), object_gate_byte = mem.u8(0x1F800137);
// The speeds are signed halves, and several bounds and the quarter loss depend on that. Bits 2 and
// 3 of the state byte shut the actor out of the contact.
constexpr Place state_byte = actor.u8(0), speed = actor.s16(0x44), vertical_speed = actor.s16(0x4A),
                action_code = actor.u8(0x46), byte_78 = actor.u8(0x78), launch_phase = actor.u8(0x145),
                half_16E = actor.s16(0x16E), flags_177 = actor.u8(0x177), half_17E = actor.u16(0x17E);
// contact_frames counts unbroken contact: a contact adds one and a miss sets it back to 0. The two
// extents are altered during a call and must hold their old values again when it ends.
constexpr Place vertical_extent_84 = entry.u16(0x84), vertical_extent_86 = entry.u16(0x86),
                contact_frames = entry.u16(0x64), byte_5E = entry.u8(0x5E);

// The entry's +0x84 at 0 and both y halves equal: the depth is the enlargement plus 300, 500 with the smaller
// enlargement.
const Values scene{
    {vertical_extent_84, 0}, {vertical_extent_86, 50}, {half_16E, 1}, {progress_800BF81E, 1}, {flag_byte_800BF848, 9}};

// The contact test is answered with 1, so any of these rows would show changes if its gate were
// ignored. The empty call lists show that the gates come before the contact test and before the
// extents are touched.
TEST(Kind85Entry, NothingHappensWhileAGateIsClosed) {
    play({"stage-m-01", kind_85_contact, {actor, entry}, scene, {{resident_80022F04, 1}}},
         {
             {"progress_800BF80D negative", {mem.s8(0x800BF80D), -1}, {}, {}, only()},
             {"object_end_flag", {mem.u8(0x1F800259), 1}, {}, {}, only()},
             {"progress_800BF809", {mem.u8(0x800BF809), 1}, {}, {}, only()},
             {"progress_800BF80A", {mem.u8(0x800BF80A), 1}, {}, {}, only()},
             {"bit 2 of the actor's +0", {state_byte, 4}, {}, {}, only()},
             {"or bit 3", {state_byte, 8}, {}, {}, only()},
         });
}

// The enlarged extents are seen by resident_80022F04 at the moment of the call: 0 and 50 become
// 200 and 250, or 400 and 450 with bit 0x40. On a miss the writes come in a fixed order: enlarge,
// clear the count, give the extents back. On a contact the vertical speed goes from 0 to -1000,
// twice the depth of 500.
TEST(Kind85Entry, TheVerticalExtentsAreEnlargedForTheTestOnly) {
    play({"stage-m-01", kind_85_contact, {actor, entry}, scene + Values{{contact_frames, 30}}},
         {
             {"enlarged by 200, no contact",
              {},
              {resident_80022F04, 0},
              {{resident_80022F04, actor, entry, with({{vertical_extent_84, 200}, {vertical_extent_86, 250}})}},
              only({contact_frames, 0})},
             {"by 400 with bit 0x40 of +0x17E, no contact",
              {half_17E, 0x40},
              {resident_80022F04, 0},
              {{resident_80022F04, actor, entry, with({{vertical_extent_84, 400}, {vertical_extent_86, 450}})}},
              only({contact_frames, 0})},
             // Mended: leaving the extents enlarged after a frame without contact made them grow every frame.
             {"frames without contact leave the extents as they were",
              {},
              {resident_80022F04, 0},
              {resident_80022F04},
              only({contact_frames, 0}),
              any,
              {{vertical_extent_84, 200},
               {vertical_extent_86, 250},
               {contact_frames, 0},
               {vertical_extent_84, 0},
               {vertical_extent_86, 50}}},
             {"a contact",
              {},
              {resident_80022F04, 1},
              {resident_80022F04, {resident_80074590, 37, 0, 0}},
              only({{contact_frames, 31},
                    {byte_5E, 1},
                    {progress_800BF81E, 0},
                    {flag_byte_800BF848, 1},
                    {vertical_speed, -1000}})},
         });
}

TEST(Kind85Entry, TheExtentsKeepTheirSizeOverManyFramesWithoutContact) {
    Machine machine("stage-m-01");
    machine.given(scene).answer(resident_80022F04, 0);
    // The calls share one machine, so anything left behind adds up: an enlargement that was not
    // undone would show as 600 and 650 after three frames.
    for (int frame = 0; frame < 3; frame++) machine.call(kind_85_contact, actor, entry);
    EXPECT_THAT(machine, Holds({{vertical_extent_84, 0}, {vertical_extent_86, 50}}));
}

// The depth is 500 with the entry level with the actor, 499 with it one higher; v is the speed less twice the depth.
TEST(Kind85Entry, TheDepthDrivesTheVerticalSpeedWithinItsBounds) {
    // Starting values are written as the wanted sum plus twice the depth, 1000 or 998, so the
    // first number in each row is the speed before it is bounded.
    const auto driven = [](const char* name, int entry_y, int before, int after) {
        return Row{name, {{entry.u16(0x32), entry_y}, {vertical_speed, before}}, {}, {etc}, {{vertical_speed, after}}};
    };
    // The upper bound is 640. The lower one is -15872, but -10240 from a depth of 500 on, so
    // -15000 is raised at 500 and kept at 499. The depth also counts the actor's +0x84 and the
    // signed difference in y: 500 + 10 - 1 is 509. When moved directly, the actor loses 500 * 4096
    // from its y word, or 31.25 whole units, and both vertical speeds become 0.
    play({"stage-m-01", kind_85_contact, {actor, entry}, scene + Values{{byte_78, 1}}, {{resident_80022F04, 1}}},
         {
             driven("641 is bounded", 0, 641 + 1000, 640),
             driven("640 stays", 0, 640 + 1000, 640),
             driven("below the bound under a depth of 500", 1, -15873 + 998, -15872),
             driven("at it", 1, -15872 + 998, -15872),
             driven("a depth of 500 has the higher bound", 0, -15000 + 1000, -10240),
             driven("at it", 0, -10240 + 1000, -10240),
             driven("a smaller one not", 1, -15000 + 998, -15000),
             {"the actor's own +0x84 and the entry's enlarged one count",
              {{actor.u16(0x84), 10}, {actor.u16(0x32), 0xFFFF}, {vertical_speed, 0}},
              {},
              {etc},
              {{vertical_speed, -2 * 509}}},
             {"the speed loses a quarter", {speed, 100}, {}, {etc}, {{speed, 75}}},
             {"as a signed half", {speed, -100}, {}, {etc}, {{speed, -75}}},
             {"moved directly, by the depth in 16.16",
              {{scratch_1F800094, 1},
               {actor.s32(0x30), 0x8000},
               {actor.s16(0x50), 7},
               {vertical_speed, 7},
               {action_code, 19}},
              {},
              {resident_80022F04},
              {{actor.s32(0x30), 0x8000 - 500 * 4096}, {actor.s16(0x50), 0}, {vertical_speed, 0}, {contact_frames, 1}}},
         });
}

// resident_80074590 is called only when the word 0x1F800090 is 0 and the actor's +0x78 is clear;
// the flag byte becomes 1 in either case. A nonzero word gives its low byte, so 0x1234 stores
// 0x34. With launch_phase 1 the word 5 yields 4 instead, and code 19 no longer changes the state.
// The neighbours 18 and 22 mark the ends of the range of codes.
TEST(Kind85Entry, TheFlagByteAndTheActionCodes) {
    play({"stage-m-01", kind_85_contact, {actor, entry}, scene, {{resident_80022F04, 1}}},
         {
             {"word 0x1F800090 at 0: 1, with a resident_80074590",
              {},
              {},
              {resident_80022F04, {resident_80074590, 37, 0, 0}},
              {{flag_byte_800BF848, 1}}},
             {"not while the actor's +0x78 is set", {byte_78, 1}, {}, {resident_80022F04}, {{flag_byte_800BF848, 1}}},
             {"the word's low byte is copied",
              {scratch_1F800090, 0x1234},
              {},
              {resident_80022F04},
              {{flag_byte_800BF848, 0x34}}},
             {"codes 19 to 21, 202, 229 and 230 change the state",
              {action_code, 21},
              {},
              {resident_80022F04, resident_80074590, {resident_object_change_state, actor, 18, 4}},
              {}},
             {"202", {action_code, 202}, {}, {etc, {resident_object_change_state, actor, 18, 4}}, {}},
             {"229", {action_code, 229}, {}, {etc, {resident_object_change_state, actor, 18, 4}}, {}},
             {"230", {action_code, 230}, {}, {etc, {resident_object_change_state, actor, 18, 4}}, {}},
             {"22 does not", {action_code, 22}, {}, {resident_80022F04, resident_80074590}, {}},
             {"18 neither", {action_code, 18}, {}, {resident_80022F04, resident_80074590}, {}},
             {"with the word set and launch_phase 1, only the flag",
              {{action_code, 19}, {scratch_1F800090, 5}, {launch_phase, 1}},
              {},
              {resident_80022F04},
              {{flag_byte_800BF848, 4}}},
             {"with the word set and launch_phase 2, the state change",
              {{action_code, 19}, {scratch_1F800090, 5}, {launch_phase, 2}},
              {},
              {resident_80022F04, {resident_object_change_state, actor, 18, 4}},
              {{flag_byte_800BF848, 5}}},
         });
}

// The state byte 0x0D includes bits 2 and 3, the ones that close the gate, so the next call passes
// over an actor that has just been launched.
const Values after_launch{{actor.u8(4), 2}, {actor.u8(5), 6},     {actor.u8(6), 0},     {state_byte, 0x0D},
                          {entry.u8(0), 2}, {entry.u16(0x40), 0}, {contact_frames, 61}, {byte_5E, 1}};

// The count is raised before it is compared: 59 becomes 60 and nothing happens, 60 becomes 61 and
// launches. The test is a threshold and not an equality, as a count of 200 launches too. The
// actor's +7 becomes 0 only when resident_80022D08 is asked and answers nonzero; an answer of 0,
// or a set progress_800BFAD5 that skips the question, gives 1.
TEST(Kind85Entry, TheSixtyFirstFrameOfContactLaunches) {
    // The 99 and the 9 are there to be overwritten, so that a launch which forgets the entry's
    // +0x40 or the actor's +7 is noticed.
    const Values waiting{{state_byte, 1}, {entry.u16(0x40), 99}, {actor.u8(7), 9}, {byte_78, 0}};
    // In the last row the later 201 replaces the count of 61 listed in after_launch.
    play({"stage-m-01", kind_85_contact, {actor, entry}, scene + waiting, {{resident_80022F04, 1}}},
         {
             {"the 60th does not",
              {contact_frames, 59},
              {},
              {resident_80022F04, resident_80074590},
              {{contact_frames, 60}, {state_byte, 1}}},
             {"resident_80022D08 answers nonzero",
              {contact_frames, 60},
              {resident_80022D08, 1},
              {resident_80022F04, resident_80074590, {resident_80022D08, actor, 0, 1, 1}},
              after_launch + Values{{actor.u8(7), 0}}},
             {"resident_80022D08 answers 0",
              {contact_frames, 60},
              {resident_80022D08, 0},
              {etc, resident_80022D08},
              after_launch + Values{{actor.u8(7), 1}}},
             {"with progress_800BFAD5 set, no resident_80022D08",
              {{contact_frames, 60}, {progress_800BFAD5, 1}},
              {},
              {resident_80022F04, resident_80074590},
              after_launch + Values{{actor.u8(7), 1}}},
             {"and later frames go on trying",
              {contact_frames, 200},
              {},
              {etc, resident_80022D08},
              after_launch + Values{{contact_frames, 201}}},
         });
}

// Each row closes one condition while the count is already past the threshold. The contact itself
// still runs: it counts the frame, sets +0x5E and gives the extents back, and only the launch is
// put off.
TEST(Kind85Entry, ALaunchWaitsWhileTheActorMayNotAct) {
    const Values blocked{{contact_frames, 61}, {state_byte, 0}, {entry.u8(0), 1}};
    // The count still rises from 61 to 62, so a launch can follow in the first frame of contact
    // after the condition clears. The actor's state byte and the entry's +0 must keep their
    // starting values.
    const Values held{{contact_frames, 62},    {byte_5E, 1}, {state_byte, 0}, {entry.u8(0), 1}, {vertical_extent_84, 0},
                      {vertical_extent_86, 50}};
    play({"stage-m-01", kind_85_contact, {actor, entry}, scene + blocked, {{resident_80022F04, 1}}},
         {
             {"+0x16E at 0", {half_16E, 0}, {}, {resident_80022F04, resident_80074590}, held},
             {"object_gate_byte set", {object_gate_byte, 1}, {}, {resident_80022F04, resident_80074590}, held},
             {"bit 1 of +0x177", {flags_177, 2}, {}, {resident_80022F04, resident_80074590}, held},
             {"+0x78 set", {byte_78, 1}, {}, {resident_80022F04}, held},
             {"bit 0x400 of +0x17E", {half_17E, 0x400}, {}, {resident_80022F04, resident_80074590}, held},
         });
}

// Execution starts after the failed contact test, so no call is expected, just the clearing of the
// count and the return of the extents.
TEST(Kind85Entry, StageM06ResumesWhereTheContactFailed) {
    constexpr Address back = 0x80109000;
    // At this point s2 holds the entry, while s3 and s4 hold the extents from before the
    // enlargement. Memory still has the enlarged 207 and 208, and the return address lies at
    // offset 36 of the frame. Code that resumes here relies on all of these.
    const Values entered{{s2, entry},
                         {s3, 7},
                         {s4, 8},
                         {stack.u32(36), back},
                         {vertical_extent_84, 207},
                         {vertical_extent_86, 208},
                         {contact_frames, 5}};
    play({"stage-m-06", 0x8010AC84, {}, entered},
         {{.name = "the count cleared and the extents given back",
           .holds = only({{contact_frames, 0}, {vertical_extent_84, 7}, {vertical_extent_86, 8}}),
           .exit = back}});
}

}  // namespace
}  // namespace test
