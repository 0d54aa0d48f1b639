/*
 * Checks a stage object built from three parts, from its set-up to its release, by running its
 * routines on prepared memory and comparing calls, stores and sometimes the order of accesses. The
 * top-level routine waits until the main actor is near, then dispatches on the sequence number: 0
 * swings parts 1 and 2, 1 pulls the main actor, and 2 runs the main actor's state sequence with
 * its bursts. The sequences share a gate byte, taken at the start and cleared at the end, and one
 * bit per object that records what was started or completed. Most routines are tested at several
 * addresses, since stage modules hold copies of them.
 */
#include "tests/overlays/stage-a/stage-objects/scene.h"

namespace test::objects {
namespace {

/// A copy of the workers: how far it lies from stage A's, and its two jump tables.
struct Copy {
    const char* modules;
    // Signed, because a copy can lie below stage A's as well as above it.
    int shift;
    // Stored separately because the tables don't move by the same distance as the code:
    // stage-b-03's code lies lower than stage A's while its tables lie higher.
    Address swing_table, state_sequence_table;

    // Turns a stage A address into the copy's own. With the shift 0x7F14, 0x80124C14 becomes
    // 0x8012CB28. It holds for code only, not for the two tables.
    Address at(Address home) const { return home + shift; }
};

// In each row the second table starts 0x18 bytes after the first. A new row needs all three
// addresses taken from its own module, since none can be worked out from another row.
const Copy copies[] = {
    {"stage-a", 0, 0x80109DC0, 0x80109DD8},
    {"stage-b-03", -0x1C0C, 0x80109F44, 0x80109F5C},
    {"stage-e-18", 0x7F14, 0x80109DD4, 0x80109DEC},
    {"stage-q-02", -0x1A3F4, 0x80109018, 0x80109030},
};

constexpr Address resident_80048750 = 0x80048750;
constexpr Place kind_active_byte = self.u8(0), byte_01 = self.u8(1), bit_number = self.u8(3),
                fixed_halves = self.s16(0x80);
// main_actor_byte_1EE is written relative to the other record: 0x800E8008 + 0x66 is 0x800E806E,
// the same byte as +0x1EE from 0x800E7E80. In the two bit bytes an object uses the bit that its
// bit_number selects, so number 2 means the value 4.
constexpr Place sequence = self.u8(0x5E), turn_direction = self.u8(0x46), object_gate_byte = mem.u8(0x1F800137),
                main_actor_byte_1EE = record_800E8008.u8(0x66), completion_bits = mem.u8(0x800BFA17),
                sequence_started_bits = mem.u8(0x800BFA19);

// The swing turns the two parts in opposite directions, so each expectation needs both angles.
Values side_swing_angles(int first, int second) { return {{part1.s16(0x0A), first}, {part2.s16(0x0A), second}}; }

// Chosen so that the x difference leaves the 16-bit range: 32000 - (-32000) = 64000 becomes -1536,
// which is what atan2 must receive. The z difference is 40 - 100 = -60.
const Values positions_for_the_angle = {{x, 32000},
                                        {z, 100},
                                        {main_actor_record.s16(0x2E), -32000},
                                        {main_actor_record.s16(0x36), 40},
                                        {self.s16(0x60), -7}};
// The tests answer atan2 with 0xFFFE, and the next call must receive it as the signed 16-bit value
// -2, together with the -7 stored at +0x60.
const Calls turn_direction_calls = {{math::atan2, -60, -1536}, {resident_turn_direction, -2, -7, 0}};

// main_state 0 sets up and waits, 1 runs the sequence, and 3 passes the object to
// resident_8007A624. Within main_state 0, state 2 waits for the byte at 0x800BF8F5 to be 255 with
// the gate clear, and state 3 waits for nearness.
TEST(ThreePartObject, WaitsForNearnessAndRunsItsSequences) {
    constexpr Address step_colour_stream = 0x8012579C, resident_80078240 = 0x80078240;
    // The list at x writes x, y and z with a zero half between them, so the object is at 1, 2, 3.
    // Against 11, 22 and -33 the differences are 10, 20 and -36. Sequence 9 is there so that the
    // reset to 0 shows.
    const Values waiting = {{state, 3}, {sequence, 9}, {x, {1, 0, 2, 0, 3}}, {mem.s16(0x1F800160), {11, 22, -33}}};
    // A distance of 1001 is too far and 1000 is near enough. The three cases that block the start
    // still expect the distance call, so it is made before those conditions take effect. Set-up
    // passes 0 to the colour stream and the running object passes 1, which are the reset and step
    // arguments tested at the end.
    play({"stage-a", 0x801258BC, {self}},
         {
             {"starts",
              {},
              {},
              {{step_colour_stream, 0}, {0x80124DEC, self, 0x801457A8}},
              only({{state, 1}, {self.u8(0xBF), 176}, {self.s16(0x78), {27, 12, 1024, 24}}})},
             // The state is read again after the colour stream, before the parameters.
             {.name = "reads its state before it sets up",
              .accesses = {etc,
                           {step_colour_stream, 0},
                           load(state, 0),
                           store(self.u8(0xBF), 176),
                           etc,
                           store(self.s16(0x58), 0),
                           store(state, 1),
                           etc}},
             {"0x800BF8F5 not 255", {state, 2}, {}, {}, only()},
             {"gate set", {{state, 2}, {mem.u8(0x800BF8F5), 255}, {object_gate_byte, 1}}, {}, {}, only()},
             {"0x800BF8F5 255", {{state, 2}, {mem.u8(0x800BF8F5), 255}}, {}, {}, only({state, 3})},
             {"far", waiting, {resident_80078240, 1001}, {{resident_80078240, 10, 20, -36}}, only()},
             {"near",
              waiting,
              {resident_80078240, 1000},
              {resident_80078240},
              only({{main_state, {1, 0}}, {sequence, 0}})},
             {"0x1F80027A set", {waiting, {mem.u8(0x1F80027A), 1}}, {}, {resident_80078240}, only()},
             {"main actor byte +0 is 6", {waiting, {main_actor_record.u8(0), 6}}, {}, {resident_80078240}, only()},
             {"bit 0x80 of 0x800BF80D", {waiting, {mem.u8(0x800BF80D), 0x80}}, {}, {resident_80078240}, only()},
             {"swing",
              {{main_state, 1}, {flag_29, 1}},
              {resident_8007778C, 1},
              {resident_8007778C, {step_colour_stream, 1}, {resident_80051844, self}, {0x80124F48, self}},
              only({flag_29, 0})},
             {"pull",
              {{main_state, 1}, {sequence, 1}, {flag_29, 1}},
              {},
              {resident_8007778C, {0x80125190, self, with({flag_29, 1})}}},
             {"third sequence",
              {{main_state, 1}, {sequence, 2}},
              {},
              {resident_8007778C, {0x801253A8, self, 0x801457C8}}},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}},
         });
}

// Decides from saved bits whether the object is dropped (main_state 3), waits for the swing (state
// 2), or skips ahead to sequence 1 or 2 because its swing was completed earlier.
TEST(ThreePartObject, ChoosesHowToStart) {
    // The first byte is the number of entries that follow. The second entry, 0x98, is 24 with bit
    // 0x80 set, and it matches the 24 at +0x7E. Cutting the count to 1 leaves just the 5, so the
    // object is no longer listed.
    const Values listed = {
        parts, {bit_number, 1}, {state, 1}, {self.s16(0x7A), {12, 0, 24}}, {mem.u8(0x800BF883), {2, 5, 0x98}}};
    for (const Copy& copy : copies) {
        // The builder has its own test below, so most cases only expect the call. The case with
        // too few records lets it run for real, to show that its failure leads to main_state 3.
        const Address build = copy.at(0x80124C14);
        // Bit number 1 means the value 2. 0xFD sets every bit except that one, which shows that
        // other objects' bits have no effect. A completed swing puts both parts at 2048, whichever
        // way they swung: -2048 and 2048 are 4096 apart, one full turn in these angle units.
        play({copy.modules, copy.at(0x80124DEC), {self, other}, listed},
             {
                 {"not listed", {mem.u8(0x800BF883), 1}, {}, {}, only({main_state, 3})},
                 {"sequence started", {sequence_started_bits, 2}, {}, {}, only({main_state, 3})},
                 {"fewer than three records", {}, {build, runs}, {build}, only({{main_state, 3}, {self.u8(8), 3}})},
                 {"neither bit set",
                  {{completion_bits, 0xFD}, {sequence_started_bits, 0xFD}},
                  {},
                  {{build, self, other}},
                  only({state, 2})},
                 {"swing completed",
                  {completion_bits, 2},
                  {},
                  {build},
                  only({side_swing_angles(2048, 2048), {kind_active_byte, 1}, {main_state, {1, 0}}, {sequence, 1}})},
                 {"+0x7A equal to 0x800BF871",
                  {{completion_bits, 2}, {mem.u8(0x800BF871), 12}},
                  {},
                  {build},
                  only({side_swing_angles(2048, 2048), {main_state, {1, 0}}, {sequence, 2}})},
             });
    }
}

// Takes three part records, fills them from the seed list and copies the object's starting values.
// object_stack_count is 3 here, exactly enough.
TEST(ThreePartObject, BuildsItsParts) {
    for (const Copy& copy : copies) {
        // The seed list has five halves per part: the value for +6, then x, y and z, then the
        // value passed to resident_80051B04. Part 0 therefore reads -1, 1, 2, 3, -40 and part 2
        // reads 0, 7, 8, 9, 42. Part 2's angles start at 9 to prove that they are cleared, and
        // +0x7C holds the 1024 that ends up as part 0's angle at +0x0A.
        const Values seeds = {{object_stack_count, 3},
                              {other.s16(0), {-1, 1, 2, 3, -40, 0, 4, 5, 6, 41, 0, 7, 8, 9, 42}},
                              {self.s16(0x7C), 1024},
                              {mem.s16(0x1F8001A0), {300, 20}},
                              {part2.s16(8), {9, 9, 9}}};
        // The allocator's three answers fix which record becomes which part, and the pointers must
        // land in the same order from +0xC0, because the sequences find the parts there. The 300
        // from the scratchpad goes to both +0x60 and heading.
        play({copy.modules, copy.at(0x80124C14), {self, other}, seeds, {resident_8007AAE8, {part0, part1, part2}}},
             {{"three",
               {},
               {},
               {resident_8007AAE8,
                {resident_80051B04, part0, 12, -40},
                resident_8007AAE8,
                {resident_80051B04, part1, 12, 41},
                resident_8007AAE8,
                {resident_80051B04, part2, 12, 42},
                {resident_8004766C, self},
                {resident_80048750, self}},
               Values{{self.u8(8), {3, 3}},
                      {self.u8(0x0D), 4},
                      {fixed_halves, {128, 256, 220, 450}},
                      {self.s16(0xB8), {4096, 4096, 4096}},
                      {self.u32(0xC0), {part0, part1, part2}},
                      {self.s16(0x60), {300, 20}},
                      {heading, 300},
                      {part0.s16(0), {1, 2, 3, -1, 0, 1024, 0}},
                      {part2.s16(0), {7, 8, 9, 0, 0, 0, 0}},
                      {part2.s16(0x38), {4096, 4096, 4096}},
                      {part0.u8(0x3F), 32},
                      {part1.u8(0x3F), 240},
                      {part2.u8(0x3F), 240}},
               0},
              // Each part is read from the part table before its seed value 5 from the seed list.
              {.name = "reads the part before its seed value 5",
               .accesses = {etc,
                            store(part0.s16(0x3C), 4096),
                            load(self.u32(0xC0)),
                            load(other.s16(8), -40),
                            {resident_80051B04, part0, 12, -40},
                            etc}},
              // Both scratchpad halves and +0x7C are read before the first of them is written.
              {.name = "reads the scratchpad halves and +0x7C first",
               .accesses = {etc,
                            {resident_80048750, self},
                            load(mem.u16(0x1F8001A0)),
                            load(mem.u16(0x1F8001A2)),
                            load(self.u16(0x7C)),
                            store(self.s16(0x60), 300),
                            store(self.s16(0x62), 20),
                            store(heading, 300),
                            etc,
                            store(part0.s16(0x0A), 1024)}}});
    }
}

// Sequence 0, states 0 to 4: take the gate, wait for the main actor's byte to be 7 and choose a
// direction, swing, set a wait of 30, then release. The release must clear the gate byte as well
// as set the completion bit, since a set gate keeps an object from starting.
TEST(ThreePartObject, SwingsPartsOneAndTwo) {
    constexpr Place progress_800BF841 = mem.u8(0x800BF841);
    for (const Copy& c : copies) {
        // The entries are code addresses, so they move with the copy, while the address of the
        // table itself comes from its row.
        const Values table = {
            mem.u32(c.swing_table),
            {c.at(0x80124F88), c.at(0x80124FC8), c.at(0x80125050), c.at(0x80125110), c.at(0x80125128)}};
        // Each run turns the parts by 64 in opposite directions, so a full swing from 0 to 2048
        // takes 32 runs. The limit cases start one step short, at 1984, and must change state in
        // the run that lands on 2048. At the end bit number 2 gives a completion value of 4 and
        // sequence becomes 1, so the pull follows.
        play({c.modules,
              c.at(0x80124F48),
              {self},
              {parts, table},
              {{math::atan2, 0xFFFE}, {resident_turn_direction, 1}}},
             {
                 {"takes the gate",
                  {y, 55},
                  {},
                  {{resident_8006E1C0, 8}, {resident_8006CBA8, self + 0x2C}},
                  only({{object_gate_byte, 2}, {progress_800BF841, 1}, {mem.s16(0x1F8000D6), 55}, {state, 1}})},
                 {"main actor byte +0x1EE at 2", {{state, 1}, {main_actor_byte_1EE, 2}}, {}, {}, only()},
                 {"main actor byte +0x1EE at 7",
                  {{state, 1}, {main_actor_byte_1EE, 7}, positions_for_the_angle},
                  {},
                  {turn_direction_calls, {resident_80074590, 23, -18, 30}},
                  only({{state, 2}, {turn_direction, 1}})},
                 {.name = "the angle's y term before its x term",
                  .given = {{state, 1}, {main_actor_byte_1EE, 7}, positions_for_the_angle},
                  .accesses = {etc, load(z), load(main_actor_record.s16(0x36)), load(x),
                               load(main_actor_record.s16(0x2E)), math::atan2, etc}},
                 {"swings", {state, 2}, {}, {}, only(side_swing_angles(-64, 64))},
                 {"part 1 reaches -2048",
                  {{state, 2}, side_swing_angles(-1984, 1984)},
                  {},
                  {},
                  only({side_swing_angles(-2048, 2048), {state, 3}})},
                 {"part 1 reaches 2048",
                  {{state, 2}, {turn_direction, 1}, side_swing_angles(1984, -1984)},
                  {},
                  {},
                  only({side_swing_angles(2048, -2048), {state, 3}})},
                 {"starts the 30-run wait", {state, 3}, {}, {}, only({{timer, 30}, {state, 4}})},
                 {"the timer runs out",
                  {{state, 4}, {timer, 1}, {object_gate_byte, 2}, {progress_800BF841, 1}, {bit_number, 2}},
                  {},
                  {resident_8006E1E4},
                  only({{timer, 0},
                        {object_gate_byte, 0},
                        {progress_800BF841, 0},
                        {completion_bits, 4},
                        {sequence, 1},
                        {kind_active_byte, 1},
                        {state, 0}})},
             });
    }
}

// Sequence 1 starts when flag +0x29 is set. It picks the sign of the speed from the turn
// direction, moves and shrinks the main actor in state 1, and in state 2 writes the values that
// end it. It runs on two of the copies, stage-a and stage-e-18.
TEST(ThreePartObject, ThePullSequenceMovesTheMainActor) {
    constexpr Place speed = self.s16(0x44), main_actor_y = main_actor_record.s16(0x32),
                    halves_B8 = main_actor_record.s16(0xB8);
    // 385 is one more than the limit allows: 385 - 128 = 257 keeps state 1, while 384 - 128 = 256
    // moves on to state 2.
    const Values pulling = {
        {state, 1}, {speed, -2048}, {main_actor_record.s16(0x48), {3, 0, -5}}, {halves_B8, {385, 500, 600}}};
    for (const Copy& c : {copies[0], copies[2]}) {
        // A turn direction of 0x100 gives the same speed, 2048, as a zero would, so only the low
        // byte counts; 1 gives -2048. The 32-bit position changes by factor times speed: 3 * -2048
        // = -6144 and -5 * -2048 = 10240. In state 2 the 176 at +0xBF is written out times 16,
        // which is 0xB00.
        play({c.modules, c.at(0x80125190), {self}, {}, {math::atan2, 0xFFFE}},
             {
                 // a0 is set to 1 on entry; the state-2 step stores it, and it stays where no call follows.
                 {"flag +0x29 clear", {}, {}, {}, only({a0, 1})},
                 {"flag +0x29 set",
                  {{flag_29, 1}, positions_for_the_angle},
                  {resident_turn_direction, 0x100},
                  turn_direction_calls,
                  only({{state, 1}, {speed, 2048}})},
                 {"the other turn direction",
                  {flag_29, 1},
                  {resident_turn_direction, 1},
                  {etc},
                  only({{state, 1}, {turn_direction, 1}, {speed, -2048}})},
                 {"pulls",
                  {pulling, {y, -100}},
                  {},
                  {{resident_8004766C, main_actor_record}, {resident_80048750, main_actor_record}},
                  only({{main_actor_y, -20},
                        {main_actor_record.s32(0x2C), -6144},
                        {main_actor_record.s32(0x34), 10240},
                        {halves_B8, {257, 372, 472}}})},
                 // Each product reads the object's speed before the main actor's factor.
                 {.name = "speed before factor",
                  .given = {pulling, {y, -100}},
                  .accesses = {etc, load(speed), load(main_actor_record.s16(0x48)), load(main_actor_record.s32(0x2C)),
                               store(main_actor_record.s32(0x2C)), load(speed), load(main_actor_record.s16(0x4C)),
                               load(main_actor_record.s32(0x34)), etc}},
                 {"+0xB8 down to 256",
                  {pulling, {y, 10}, {halves_B8, 384}},
                  {},
                  {etc},
                  Values{{main_actor_y, 10}, {state, 2}}},
                 {"writes the values that other code reads",
                  {{state, 2}, {self.u8(0xBF), 176}},
                  {},
                  {},
                  only({{state, 3},
                        {mem.u8(0x1F800236), 7},
                        {mem.u8(0x800BF839), 1},
                        {mem.u16(0x800BF83A), 0xB00},
                        {a0, 1}})},
             });
    }
}

// Sequence 2: take the gate and put the main actor into its state, wait for its byte to be 3,
// shake part 0 while the counter runs, burst all three parts, then wait and release. The swing
// waits for the same byte to be 7, so the two values must not be mixed up.
TEST(ThreePartObject, RunsTheMainActorStateSequence) {
    constexpr Place run_counter = self.s16(0x40);
    // The parts have distinct positions and distinct words at +0x40, so a call that used the wrong
    // part would be noticed.
    const Values placed = {parts,
                           {x, {1, 0, 2, 0, 3}},
                           {part1.s32(0x2C), {4, 5, 6}},
                           {part2.s32(0x2C), {7, 8, 9}},
                           {part0.u32(0x40), 100},
                           {part1.u32(0x40), 101},
                           {part2.u32(0x40), 102}};
    // Only the upper half of each 32-bit coordinate is checked; the lower halves may hold
    // anything. The y value is 128 more than the part's own.
    const auto point = [](int px, int py, int pz) { return halves({any, px, any, py + 128, any, pz}); };
    // The same cue is expected before and after the burst call, so both have to stay in place
    // around it.
    const auto burst_1536_24 = [](int part_word) {
        return Calls{{resident_80074590, 12, 0, 0},
                     {resident_80027144, part_word, self + 0x2C, 1536, 24},
                     {resident_80074590, 12, 0, 0}};
    };
    // The order counts. Effect 21 is made once, for the object, and effect 36 once for each part.
    // The 2048 burst of part 0 uses the shifted point, but those of parts 1 and 2 use the object's
    // own position at +0x2C.
    const Calls bursting = {{resident_8003116C, 21, point(1, 2, 3), -50},
                            {resident_8003116C, 36, point(1, 2, 3), -50},
                            {resident_80027144, 100, point(1, 2, 3), 2048, 8},
                            burst_1536_24(100),
                            {resident_8003116C, 36, point(4, 5, 6), -50},
                            {resident_80027144, 101, self + 0x2C, 2048, 8},
                            burst_1536_24(101),
                            {resident_8003116C, 36, point(7, 8, 9), -50},
                            {resident_80027144, 102, self + 0x2C, 2048, 8},
                            burst_1536_24(102)};
    // Expected whether or not effect records come back. The case without them shows that the store
    // to +0x28 is skipped and the sequence still moves on.
    const Values burst_done = {{run_counter, 60}, {state, 4}};
    for (const Copy& c : copies) {
        const Values table = {
            mem.u32(c.state_sequence_table),
            {c.at(0x801253F0), c.at(0x80125404), c.at(0x801254B4), c.at(0x801254DC), c.at(0x80125754)}};
        // With 0x800BF80F set, the run stops in state 1; otherwise it goes on to take the gate at
        // once. The state 1 case ends at that state's own address, with s0 and s1 holding other
        // and self as the code there expects. In state 3 a counter of 1 still shakes and drops to
        // 0, and the burst comes on the next run. In state 4 the counter must fall below zero, so
        // a wait set to 60 releases the object on its 61st run.
        play({c.modules, c.at(0x801253A8), {self, other}, {placed, table}},
             {
                 {"0x800BF80F set", {mem.u8(0x800BF80F), 1}, {}, {}, only({{run_counter, 60}, {state, 1}})},
                 {.name = "the wait is the host's",
                  .given = {state, 1},
                  .holds = Values{{s0, other}, {s1, self}},
                  .exit = c.at(0x80125404)},
                 {"takes the gate",
                  {{bit_number, 2}, {other.s16(0), {1, 2, 3, 4, 5, 6}}},
                  {},
                  {{resident_8006E1C0, 8, 0x800BF870, 2}},
                  only({{run_counter, 60},
                        {state, 2},
                        {object_gate_byte, 2},
                        {sequence_started_bits, 4},
                        {mem.s16(0x1F8000D2), {1, 0, 2, 0, 3}},
                        {record_800E8008.s16(0x3A), {4, 0, 5, 0, 6}},
                        {main_actor_record.u8(4), {4, 33, 0}}})},
                 // The bit number is read once, for the bit and for resident_8006E1C0's call.
                 {.name = "reads its bit number once",
                  .given = {bit_number, 2},
                  .accesses = {etc,
                               load(bit_number, 2),
                               load(sequence_started_bits),
                               store(sequence_started_bits, 4),
                               {resident_8006E1C0, 8, 0x800BF870, 2},
                               etc}},
                 {"main actor byte +0x1EE at 7", {{state, 2}, {main_actor_byte_1EE, 7}}, {}, {}, only()},
                 {"main actor byte +0x1EE at 3", {{state, 2}, {main_actor_byte_1EE, 3}}, {}, {}, only({state, 3})},
                 {"shakes",
                  {{state, 3}, {run_counter, 1}, {tick_counter, 3}},
                  {resident_rand, 5},
                  {resident_rand},
                  only({{run_counter, 0}, {part0.s16(0), {-6, 6}}})},
                 {"bursts",
                  {state, 3},
                  {resident_8003116C, {record(8), record(9), record(10), record(11)}},
                  bursting,
                  only({burst_done,
                        {record(8).u8(0x28), 0x80},
                        {record(9).u8(0x28), 0x80},
                        {record(10).u8(0x28), 0x80},
                        {record(11).u8(0x28), 0x80}})},
                 {"no effect record comes back", {state, 3}, {}, bursting, only(burst_done)},
                 {"clears its byte +0x01",
                  {{state, 4}, {run_counter, 1}, {byte_01, 1}},
                  {},
                  {},
                  only({{run_counter, 0}, {byte_01, 0}})},
                 {"released",
                  {{state, 4}, {object_gate_byte, 2}},
                  {},
                  {resident_8006E1E4},
                  only({{run_counter, -1}, {main_state, 3}, {object_gate_byte, 0}})},
             });
    }
    // Starts in the middle of a routine, so there are no arguments: the registers s1 and v0 must
    // be given the values that the skipped code would have left in them.
    play({"stage-q-04", 0x8010B328, {}, {parts, {s1, self}, {v0, 1}}},
         {{"entered in the shake", {}, {resident_rand, 3}, {resident_rand}, only({part0.s16(0), {6, 6}})}});
}

// Argument 0 resets the timer, and 1 counts it down and moves to the next entry when it runs out.
// An entry is a pair of bytes, a colour row and a duration, and a row of 255 sends the cursor back
// to the beginning.
TEST(ThreePartObject, StepsItsColourStream) {
    // All three addresses are listed for each module because the distances between code, entry and
    // timer differ from one to the next.
    struct Stream {
        const char* modules;
        Address start, entry, timer;
    };
    constexpr Address resident_80081218 = 0x80081218, colours = 0x80150000;
    for (const Stream& s : {Stream{"stage-a", 0x8012579C, 0x8014579C, 0x801486E8},
                            Stream{"stage-b-01", 0x80123B90, 0x80141584, 0x801442D0},
                            Stream{"stage-e-01", 0x8012D6B0, 0x80137B3C, 0x80138FF8},
                            Stream{"stage-l-01", 0x8010BEB0, 0x801181EC, 0x80125B48},
                            Stream{"stage-q-04", 0x8010B3A8, 0x8010E260, 0x8010E608}}) {
        // The cursor is the first word of a longer entry: the start of the stream follows at +4
        // only as the colours pointer does, and the two target coordinates are the halves at +8
        // and +10.
        const Place cursor = mem.u32(s.entry), timer_byte = mem.u8(s.timer);
        // The timer is tested as a signed byte after it drops: 128 becomes 127 and holds, but 200
        // becomes 199, which reads as -57 and moves on. A target of 16 by 1 colours takes 32
        // bytes, so row 5 starts at colours + 160 and row 3 at colours + 96. In the loop case the
        // cursor meets 255, reads the first pair 3, 2, and is left at other + 2 with the timer at
        // 2.
        play({s.modules, s.start, {1}, {{cursor, {other, colours, xy(640, 480)}}, {other.u8(0), {3, 2, 5, 1, 255, 4}}}},
             {
                 {"reset", {{a0, 0}, {timer_byte, 9}}, {}, {}, only({timer_byte, 0})},
                 {"holds", {timer_byte, 128}, {}, {}, only({timer_byte, 127})},
                 {"next",
                  {{timer_byte, 1}, {cursor, other + 2}},
                  {},
                  {{resident_80081218, halves({640, 480, 16, 1}), colours + 160, colours}},
                  only({cursor, other + 4})},
                 {.name = "x before y",
                  .given = {{timer_byte, 1}, {cursor, other + 2}},
                  .accesses = {etc, load(mem.u16(s.entry + 8)), load(mem.u16(s.entry + 10)), etc}},
                 {"loops",
                  {{timer_byte, 200}, {cursor, other + 4}},
                  {},
                  {{resident_80081218, any, colours + 96}},
                  only({{timer_byte, 2}, {cursor, other + 2}})},
             });
    }
}

}  // namespace
}  // namespace test::objects
