/*
 * Checks a trail made of one moving emitter and the segments it drops, both run by the same
 * behaviour routine and told apart by the number at +3, where 0 is the emitter. The spawner
 * creates either kind, the set-up gives it its sizes on its first frame, and later frames move the
 * emitter or grow the segment. The emitter spawns numbered segments at its own place through that
 * spawner until twenty are out or it has hit obstacles six times on the ground. The two probe
 * routines are also tested alone.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// block is reached through the pointer at the parent's +0xC4 and supplies the emitter's starting
// place.
constexpr Record self = record(0), parent = record(1), child = record(2), target_record = record(3), block = record(4);
constexpr Address trail_behaviour = 0x80118158, set_up_trail = 0x80118038, spawn_trail_object = 0x801185FC,
                  resident_actor_alloc_alt = 0x8007A980, resident_800844C0 = 0x800844C0, resident_80041AC0 = 0x80041AC0,
                  resident_80045CAC = 0x80045CAC, resident_800455C0 = 0x800455C0, resident_80048894 = 0x80048894,
                  resident_80077E7C = 0x80077E7C, resident_8007A624 = 0x8007A624, resident_cos = 0x80083F50,
                  resident_sin = 0x80083E80;
// Three offsets carry two names, since an emitter and a segment use them differently: +0x40 is
// drop_timer or age, +0x42 is next_number or growth, and +0x64 is pitch_angle or size_limit. Which
// meaning holds depends on number.
constexpr Place main_state = self.u8(4), number = self.u8(3), sub_state = self.u8(6), drop_timer = self.u16(0x40),
                next_number = self.u16(0x42), obstacle_hits = self.u16(0x66), ground_contact_flag = self.u8(0x29),
                obstacle_flag = self.u8(0x5F), pitch_angle = self.u16(0x64), size = self.u16(0x62),
                age = self.u16(0x40), growth = self.u16(0x42), size_limit = self.u16(0x64),
                hold_flag_byte = mem.u8(0x800BF809), end_objects_flag = mem.u8(0x1F800259),
                target_record_ptr = mem.u32(0x1F80024C), probe_height = mem.u16(0x1F8001A4);

// ---- the spawner ----

TEST(TrailSpawner, PlacesAnEmitterAtTheParentsTransformBlockOrASegmentAtTheEmitter) {
    // The block and the parent itself hold different places, 1000, 2000, -1 against 11, 22, 33, so
    // a row shows which of them was used.
    const Values parent_fields{{parent.u16(0x70), 0x123}, {parent.u8(0x2A), 7},      {parent.u16(0x60), 0x456},
                               {parent.u8(0xBE), 1},      {parent.u32(0xC4), block}, {block.u16(0x2C), 1000},
                               {block.u16(0x30), 2000},   {block.u16(0x34), 0xFFFF}, {parent.u16(0x2E), 11},
                               {parent.u16(0x32), 22},    {parent.u16(0x36), 33}};
    // Common to both kinds. The behaviour address goes to +0x1C and the back link to the parent to
    // +0x10.
    const Values head{{child.u32(0x1C), trail_behaviour}, {child.u32(0x10), parent}, {child.u8(2), 73}};
    const Values segment_place{{child.u16(0x2E), 11},
                               {child.u16(0x32), 22},
                               {child.u16(0x36), 33},
                               {child.u8(0x2A), 7},
                               {child.u16(0x60), 0x456}};
    // The emitter's offset 150, -20, 0 is handed to resident_800844C0 with the block's +0x18, and
    // the answer written behind a2 is added to the block's place. The sums wrap in 16 bits: 0xFFFF
    // + 30 = 29. The parent's +0x70 becomes the child's pitch and its +0xBE the child's reversed
    // flag at +0x46. When no record is available, nothing is stored and the result is 0.
    const Rows rows{
        {"emitter",
         {},
         {{resident_actor_alloc_alt, child}, {resident_800844C0, sets({behind(a2).s16(0), {10, 20, 30}})}},
         {{resident_actor_alloc_alt, 0, 2, 0}, {resident_800844C0, block + 0x18, halves({150, -20, 0}), 0x1F8000C8}},
         {},
         child,
         head
             + Values{{child.u8(3), 0},
                      {child.u16(0x64), 0x123},
                      {child.u8(0x2A), 7},
                      {child.u16(0x60), 0x456},
                      {child.u8(0x46), 1},
                      {mem.s16(0x1F8000C0), {150, -20, 0}},
                      {child.u16(0x2E), 1010},
                      {child.u16(0x32), 2020},
                      {child.u16(0x36), 29}}},
        {"segment",
         {a1, 5},
         {resident_actor_alloc_alt, child},
         {{resident_actor_alloc_alt, 0, 2, 0}},
         {},
         child,
         head + Values{{child.u8(3), 5}} + segment_place},
        // Only the low byte is the number, but the whole word picks the kind.
        {"word 0x100 places a segment numbered 0",
         {a1, 0x100},
         {resident_actor_alloc_alt, child},
         {{resident_actor_alloc_alt, 0, 2, 0}},
         {},
         child,
         head + Values{{child.u8(3), 0}} + segment_place},
        {"no record", {a1, 5}, {resident_actor_alloc_alt, 0}, {{resident_actor_alloc_alt, 0, 2, 0}}, only(), 0},
    };
    // The spawner has the same address in all three modules and must behave alike in each.
    for (const char* module : {"stage-j-01", "stage-j-02", "stage-j-04"}) {
        play({module, spawn_trail_object, {parent, 0}, parent_fields}, rows);
    }
}

// ---- the set-up ----

Row segment_set_up(const char* name, u8 k, u16 growth_per_frame, u16 half_80, u16 limit, u16 scale) {
    // For number k up to 16 the rows fit growth 2k, half_80 40 + 8k, limit 40 + 32k and scale 256
    // + 20k with a top of 512. For k = 12 that is 24, 136, 424 and 496; for k = 13 the scale would
    // be 516 and is held at 512. Starting from 40, a segment needs 16 growing frames to reach its
    // limit, whatever its number, because 16 times 2k is 32k.
    return {name,
            {number, k},
            {},
            {},
            only({{growth, growth_per_frame},
                  {self.u16(0x80), {half_80, u16(2 * half_80)}},
                  {self.u16(0x84), {40, 80}},
                  {age, 0},
                  {self.u8(0), 1},
                  {size_limit, limit},
                  {size, 40},
                  {self.u8(0xB), 22},
                  {self.u32(0x7C), 0x80113B78},
                  {self.u16(0x54), {scale, scale}},
                  {main_state, 1},
                  {self.u8(0xD), 1},
                  {self.u32(0x78), 0x8011BFB4}})};
}

TEST(TrailSetUp, GivesTheEmitterItsMotionAndEachSegmentItsSizes) {
    // In the emitter row drop_timer still holds the 0xEEEE fill when resident_80041AC0 is called,
    // so the timer is stored after that call while the speed at +0x44 is stored before it. A
    // drop_timer of 1 makes the first segment fall in the very next running frame.
    const Rows rows{
        {"emitter",
         {number, 0},
         {},
         {{resident_80041AC0, self,
           with({{main_state, 1}, {obstacle_hits, 0}, {self.u16(0x44), 0x2000}, {drop_timer, 0xEEEE}})}},
         only({{main_state, 1},
               {obstacle_hits, 0},
               {self.u16(0x44), 0x2000},
               {drop_timer, 1},
               {next_number, 1},
               {self.u16(0x84), {40, 120}}})},
        segment_set_up("segment 1", 1, 2, 48, 72, 276),
        segment_set_up("segment 12", 12, 24, 136, 424, 496),
        segment_set_up("segment 13", 13, 26, 144, 456, 512),
        segment_set_up("segment 16", 16, 32, 168, 552, 512),
        // Past 16 the sizes stay those of 16.
        segment_set_up("segment 17", 17, 32, 168, 552, 512),
        segment_set_up("segment 200", 200, 32, 168, 552, 512),
    };
    for (const char* module : {"stage-j-01", "stage-j-04"}) {
        play({module, set_up_trail, {self}, fill(self, 0xC0, 0xEE)}, rows);
    }
}

// ---- the behaviour routine ----

TEST(Trail, DispatchesOnItsState) {
    // The set-up frame must not move or grow anything, so set_up_trail is the one call there.
    // States 2 and 3 both end in resident_8007A624.
    const Rows rows{
        {"set-up frame only sets up", {main_state, 0}, {}, {{set_up_trail, self}}, only()},
        {"state 2", {main_state, 2}, {}, {{resident_8007A624, self}}, only()},
        {"state 3", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
        {"past the last state", {main_state, 4}, {}, {}, only()},
    };
    for (const char* module : {"stage-j-01", "stage-j-04"}) {
        play({module, trail_behaviour, {self}}, rows);
    }
}

/// An emitter between drops, airborne, with its set-up extents and speed.
const Values emitter{{main_state, 1},
                     {number, 0},
                     {drop_timer, 3},
                     {next_number, 4},
                     {self.u16(0x44), 0x2000},
                     {self.u16(0x84), {40, 120}},
                     {self.s16(0x48), 3},
                     {self.s16(0x4C), -2},
                     {pitch_angle, 0x100},
                     {self.u16(0x60), 0x100},
                     {target_record_ptr, target_record},
                     {self.u32(0x2C), {0x10000, 0x20000, 0x30000}}};
/// cos 2048 and sin -1024 at speed 0x2000: a horizontal step of 4096, a vertical one of -2048.
const Answers steps{{resident_cos, 2048}, {resident_sin, -1024}};

TEST(TrailEmitter, MovesAlongItsPitchAndDropsSegments) {
    // With the extents 40 and 120 seeded, the offset 80 matches 120 - 40 and -120 is the second
    // extent negated.
    const Calls airborne_probes{{resident_80045CAC, self, 60, 80, 0x100},
                                {resident_80045CAC, self, 60, -120, 0x100},
                                {resident_800455C0, self, 0, 80, 0x100}};
    // Coordinates are 32-bit words with the whole part in the upper half. The vertical step of
    // -2048 is scaled by 256, which makes -8 whole units. The horizontal step of 4096 is
    // multiplied by the direction halves at +0x48 and +0x4C, here 3 and -2.
    const Values moved{{self.u32(0x30), 0x20000 - 2048 * 256},
                       {self.u32(0x2C), 0x10000 + 3 * 4096},
                       {self.u32(0x34), 0x30000 - 2 * 4096}};
    // The end test, the hold flag and the drop timer all come before the movement, which is why
    // the twentieth drop leaves the position alone. After moving, an airborne emitter probes for
    // obstacles and then for ground. Half a turn is 0x800, so the reversed probe angle is 0x7900 +
    // 0x800 = 0x8100, passed as the signed half -0x7F00. A drop spawns with the current
    // next_number and then raises it, and the timer restarts at 5.
    play({"stage-j-01", trail_behaviour, {self}, emitter, steps},
         {
             {"target record at 258 ends it", {target_record.u16(4), 258}, {}, {}, only({main_state, 3})},
             {"0x800BF809 set: nothing", {hold_flag_byte, 1}, {}, {}, only()},
             {"airborne step",
              {},
              {},
              Calls{{resident_cos, 0x100}, {resident_sin, 0x100}, {resident_80041AC0, self, -8192}} + airborne_probes,
              only(moved + Values{{drop_timer, 2}})},
             {"reversed: the step is negated and the probes aim half a turn on",
              {{self.u8(0x46), 1}, {self.u16(0x60), 0x7900}},
              {},
              {etc,
               {resident_80041AC0, self, 8192},
               {resident_80045CAC, self, 60, 80, -0x7F00},
               {resident_80045CAC, self, 60, -120, -0x7F00},
               {resident_800455C0, self, 0, 80, -0x7F00}},
              {{self.u32(0x2C), 0x10000 - 3 * 4096}, {self.u32(0x34), 0x30000 + 2 * 4096}}},
             {"an airborne hit only sets the flag",
              {},
              {{resident_80045CAC, 1}},
              {etc, {resident_80045CAC}, {resident_800455C0}},
              only(moved + Values{{drop_timer, 2}, {obstacle_flag, 1}})},
             {"ground contact sets the pitch to 0",
              {},
              {{resident_800455C0, 0x103}},
              {etc},
              only(moved + Values{{drop_timer, 2}, {ground_contact_flag, 1}, {pitch_angle, 0}, {sub_state, 1}})},
             {"a ground answer without bit 0 is no contact",
              {},
              {{resident_800455C0, 2}},
              {etc},
              only(moved + Values{{drop_timer, 2}})},
             {"nor one only above its low byte",
              {},
              {{resident_800455C0, 0x100}},
              {etc},
              only(moved + Values{{drop_timer, 2}})},
             {"timer out: drops the next segment",
              {drop_timer, 1},
              {},
              {{spawn_trail_object, self, 4}, resident_cos, etc},
              {{drop_timer, 5}, {next_number, 5}}},
             {"the twentieth drop ends it unmoved",
              {{drop_timer, 1}, {next_number, 20}},
              {},
              {{spawn_trail_object, self, 20}},
              only({{drop_timer, 5}, {next_number, 21}, {main_state, 2}})},
         });
}

TEST(TrailEmitter, OnTheGroundSetsItsYAndEndsAtTheSixthHit) {
    // sub_state 1 is what ground contact set in the airborne step; from here on the ground probe
    // resident_800455C0 is no longer called.
    const Values grounded = emitter + Values{{sub_state, 1}, {self.u16(0x32), 0x1234}};
    // Stands in for resident_80048894, which leaves its height in scratch memory at 0x1F8001A4 and
    // not in its result.
    const auto ground_at_500 = sets({probe_height, 500});
    // The new y is 500 - 80 = 420, replacing the whole half that the vertical step had just
    // changed. A frame counts one hit at most, because a hit on the first probe skips the second.
    // At the sixth hit the routine stops before asking for the height, so y keeps its plain step:
    // 0x1234 - 8.
    play({"stage-j-01", trail_behaviour, {self}, grounded, steps},
         {
             {"sets y to the height value minus its height",
              {},
              {resident_80048894, ground_at_500},
              {etc,
               {resident_80041AC0},
               {resident_80045CAC, self, 60, 80, 0x100},
               {resident_80045CAC, self, 60, -120, 0x100},
               {resident_80048894, self}},
              {{self.u16(0x32), 420}, {self.u16(0x30), 0}}},  // the fraction stays
             {"a hit counts",
              {obstacle_hits, 2},
              {{resident_80045CAC, {0, 1}}, {resident_80048894, ground_at_500}},
              {etc, {resident_80045CAC}, {resident_80045CAC}, {resident_80048894}},
              {{obstacle_hits, 3}, {obstacle_flag, 1}, {self.u16(0x32), 420}}},
             {"the first probe's hit makes no second",
              {obstacle_hits, 2},
              {{resident_80045CAC, 1}, {resident_80048894, ground_at_500}},
              {etc, {resident_80041AC0}, {resident_80045CAC}, {resident_80048894}},
              {{obstacle_hits, 3}}},
             {"the sixth hit ends it before its y is set",
              {obstacle_hits, 5},
              {{resident_80045CAC, 1}},
              {etc, {resident_80041AC0}, {resident_80045CAC}},
              {{obstacle_hits, 6}, {main_state, 2}, {self.u16(0x32), 0x1234 - 8}}},
         });
}

// Segments 1 to 20 fall in running frames 1, 6, ... 96; frames with 0x800BF809 set don't count.
TEST(TrailEmitter, DropsTwentySegmentsFiveFramesApart) {
    Machine machine("stage-j-01");
    const Record emitter_record = machine.record(), target_record_2 = machine.record();
    // set_up_trail really runs here, so the starting timer and number come from the routine itself
    // and not from seeded values. Cosine and sine answer 0, which keeps the emitter in place.
    machine.given({{emitter_record.u8(4), 0}, {mem.u32(0x1F80024C), target_record_2}})
        .answer(set_up_trail, runs)
        .answer(resident_cos, 0)
        .answer(resident_sin, 0);
    machine.call(trail_behaviour, emitter_record);  // the set-up frame
    std::vector<s64> dropped_in, numbers;
    for (int frame = 1; frame <= 101; ++frame) {
        // Frame 50 alone is held. It falls between the tenth drop in frame 46 and the eleventh,
        // which slips from 51 to 52.
        machine.given({{hold_flag_byte, frame == 50 ? 1 : 0}});
        machine.call(trail_behaviour, emitter_record);
        // The call list is read after each frame, so a drop can be tied to its frame number; a1 at
        // the call is the segment number.
        for (size_t i = 0; i < machine.callees().size(); ++i) {
            if (machine.callees()[i] == spawn_trail_object) {
                dropped_in.push_back(frame);
                numbers.push_back(machine.at_call(i, a1));
            }
        }
        // Frame 97 is the twentieth drop, and the emitter ends there without taking its movement
        // step, so no cosine is asked for.
        if (frame == 97) {
            EXPECT_EQ(machine.count(resident_cos), 0u);
        }
    }
    std::vector<s64> expected_frames, expected_numbers;
    for (int n = 1; n <= 20; ++n) {
        // The first drop is in frame 1 and the rest five apart: n = 10 gives 46. The later ones
        // carry the held frame: n = 11 gives 52 and n = 20 gives 97.
        expected_frames.push_back(n <= 10 ? 5 * n - 4 : 5 * n - 3);  // frame 50 has 0x800BF809 set
        expected_numbers.push_back(n);
    }
    EXPECT_EQ(dropped_in, expected_frames);
    EXPECT_EQ(numbers, expected_numbers);
    // State 2 is kept through frames 98 to 101, so the routine goes to its ending branch there and
    // drops nothing more.
    EXPECT_EQ(machine[emitter_record.u8(4)], 2);
}

TEST(TrailSegment, GrowsToItsLimitAndAges) {
    // The values set-up gives segment 3: growth 2 * 3 = 6 and limit 40 + 32 * 3 = 136. The data
    // address needs a nonzero low half for the segment to go on.
    const Values segment{{main_state, 1}, {number, 3},       {size, 40},
                         {growth, 6},     {size_limit, 136}, {self.u32(0x78), 0x8011BFB4}};
    // A frame in which the segment goes on sets +1 to 1; the rows that end it expect that byte
    // untouched.
    auto shown = [](const Values& changes) { return only(changes + Values{{self.u8(1), 1}}); };
    // The hold flag is tested ahead of the data address, and a held frame neither grows nor ages.
    // The sum is stored before it is capped: 134 + 6 = 140, then 136. +0x84 gets the final size
    // and +0x86 that plus 40. As a signed half 0x7FFE + 6 = 0x8004 is negative, hence below 136
    // and not capped. Age is raised first and compared after, so the byte at +0 becomes 2 in the
    // frame that goes from 18 to 19.
    play({"stage-j-01", trail_behaviour, {self}, segment},
         {
             {"0x1F800259 set", {end_objects_flag, 1}, {}, {}, only({main_state, 3})},
             {"0x800BF809 set: +1 set, no growth", {hold_flag_byte, 1}, {}, {{resident_80077E7C, self}}, shown({})},
             {"0x800BF809 set skips the data address test too",
              {{hold_flag_byte, 1}, {self.u32(0x78), 0x80110000}},
              {},
              {{resident_80077E7C, self}},
              shown({})},
             {"a data address with a low half of 0 ends it",
              {self.u32(0x78), 0x80110000},
              {},
              {},
              only({main_state, 2})},
             {"grows", {}, {}, {{resident_80077E7C, self}}, shown({{age, 1}, {size, 46}, {self.u16(0x84), {46, 86}}})},
             {.name = "capped at its limit, as the test read it",
              .given = {size, 134},
              .calls = {{resident_80077E7C, self}},
              .holds = shown({{age, 1}, {size, 136}, {self.u16(0x84), {136, 176}}}),
              .accesses = {etc, load(size, 134), load(growth), store(size, 140), load(size_limit, 136),
                           store(size, 136), store(self.u16(0x84), 136), store(self.u16(0x86), 176), etc}},
             // The compare is of signed halves.
             {"a sum past 0x7FFF is below the limit",
              {size, 0x7FFE},
              {},
              {{resident_80077E7C, self}},
              shown({{age, 1}, {size, 0x8004}, {self.u16(0x84), {0x8004, 0x802C}}})},
             {"age 19 sets +0 = 2 and it keeps growing",
              {age, 18},
              {},
              {{resident_80077E7C, self}},
              shown({{age, 19}, {self.u8(0), 2}, {size, 46}, {self.u16(0x84), {46, 86}}})},
             {"and again later",
              {{age, 30}, {self.u8(0), 2}},
              {},
              {{resident_80077E7C, self}},
              shown({{age, 31}, {size, 46}, {self.u16(0x84), {46, 86}}})},
         });
}

// ---- the probes as routines ----

TEST(TrailProbes, AnswerTheirOutcome) {
    const Values extents{{self.u16(0x84), {40, 120}}, {self.u16(0x60), 0x300}};
    // The flag starts at 9 so that both outcomes, 1 and 0, show as stores, and the result repeats
    // the flag. Contact is bit 0 of the answer's low byte: 0x101 has it, while 0x102 and 0x300
    // don't. When reversed, the angle becomes 0x300 + 0x800 = 0xB00.
    play({"stage-j-01", 0x80118754, {self}, extents + Values{{ground_contact_flag, 9}}},
         {
             {"contact",
              {},
              {resident_800455C0, 0x101},
              {{resident_800455C0, self, 0, 80, 0x300}},
              only({ground_contact_flag, 1}),
              1},
             {"low byte without bit 0",
              {},
              {resident_800455C0, 0x102},
              {resident_800455C0},
              only({ground_contact_flag, 0}),
              0},
             {"nonzero only above the low byte",
              {},
              {resident_800455C0, 0x300},
              {resident_800455C0},
              only({ground_contact_flag, 0}),
              0},
             {"reversed",
              {self.u8(0x46), 1},
              {resident_800455C0, 0},
              {{resident_800455C0, self, 0, 80, 0xB00}},
              only({ground_contact_flag, 0}),
              0},
         });
    for (const char* module : {"stage-j-01", "stage-j-04"}) {
        // The obstacle probe turns an answer of 5 into a flag and result of 1. The second offset,
        // -120, is tried just when the first misses, and the flag is cleared when both do, so it
        // can't carry over a hit from an earlier frame.
        play({module, 0x801187E8, {self}, extents + Values{{obstacle_flag, 9}}},
             {
                 {"first hits",
                  {},
                  {resident_80045CAC, 5},
                  {{resident_80045CAC, self, 60, 80, 0x300}},
                  only({obstacle_flag, 1}),
                  1},
                 {"second hits",
                  {},
                  {resident_80045CAC, {0, 5}},
                  {{resident_80045CAC, self, 60, 80, 0x300}, {resident_80045CAC, self, 60, -120, 0x300}},
                  only({obstacle_flag, 1}),
                  1},
                 {"both miss",
                  {},
                  {resident_80045CAC, 0},
                  {resident_80045CAC, resident_80045CAC},
                  only({obstacle_flag, 0}),
                  0},
                 {"reversed aims half a turn on",
                  {self.u8(0x46), 1},
                  {resident_80045CAC, 0},
                  {{resident_80045CAC, self, 60, 80, 0xB00}, {resident_80045CAC, self, 60, -120, 0xB00}},
                  only({obstacle_flag, 0}),
                  0},
             });
    }
}

}  // namespace
}  // namespace test
