/*
 * Checks the routines that move the object, which call one another in a chain: the ride step at
 * 0x8012A038 starts and ends trips, then calls the motion step at 0x80129C70, which ramps the
 * speed and calls the travel step at 0x8012997C to change the part's length. They talk through the
 * request byte at +0x5E: a trip writes 1, travel writes 2 on reaching its target, and the next
 * motion step answers 2 by stopping. Linked records share that byte, so a trip or an arrival here
 * also changes theirs. The swing and the companion spawn are checked on their own at the end.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part = record(1), parent = record(2), partner = record(3), third_linked = record(4),
                 partner_part = record(5);
constexpr Record main_actor{0x800E7E80};
constexpr Address resident_80042354 = 0x80042354, resident_80074590 = 0x80074590, motion_step = 0x80129C70,
                  travel_step = 0x8012997C, resident_8005308C = 0x8005308C, resident_80040B48 = 0x80040B48;
// Three small state bytes run side by side: +5 is 1 for a ridden trip and 2 for a called one, +6
// picks the motion handler, and +7 runs the flash. The speed at +0x4A is in 256ths of a length
// unit, so 0x0A00 moves the part by 10.
constexpr Place ride_state = self.u8(5), motion_state = self.u8(6), flash_state = self.u8(7), type = self.u8(3),
                mode = self.u8(0x47), rider_flag = self.u8(0x29), call_flag = self.u8(0xBF),
                motion_request = self.u8(0x5E), travel_speed = self.s16(0x4A), speed_step = self.s16(0x50);
// Both bytes gather one bit per event and must be updated by setting bits: an arrival of type 8
// turns a 1 at 0x800BF9FD into 3, keeping the bit that type 7 sets.
constexpr Place progress_800BFA06 = mem.u8(0x800BFA06), progress_800BF9FD = mem.u8(0x800BF9FD);

const Values linked{{self.u32(0xC0), part},
                    {self.u32(0x10), parent},
                    {self.u32(0x14), partner},
                    {self.u32(0x3C), third_linked},
                    {part.u16(0x3A), 700}};
// The request and direction bytes as they stand on the object and its three linked records. It
// serves as an expected result when a trip starts and as starting memory when one ends.
Values told(u8 request, u8 direction) {
    return {{motion_request, request},        {self.u8(0x46), direction},        {parent.u8(0x5E), request},
            {parent.u8(0x46), direction},     {partner.u8(0x5E), request},       {partner.u8(0x46), direction},
            {third_linked.u8(0x5E), request}, {third_linked.u8(0x46), direction}};
}

// A rider takes precedence over a call. Both starts send request 1 to the linked records with the
// object's mode as the direction, but only the ridden one plays a sound and sets the swing
// amplitude to 16. When the trip ends the request bytes return to 0 and the directions stay as
// they were. Mode 2 sends nothing at either end. In mode 0 the first ridden trip also records a
// progress bit, with a call to 0x80042354 that is not repeated once the bit is set.
TEST(AttachedObject, StartsAndEndsTrips) {
    play({"stage-e-20", 0x8012A038, {self}, linked},
         {
             {"the rider's trip records its progress bit",
              {{rider_flag, 1}, {type, 2}},
              {},
              {{resident_80042354, 1, 1}, {resident_80074590, 0x81, 0, 0}, {motion_step, self}},
              only({{progress_800BFA06, 2}, {ride_state, 1}, {self.u16(0x7C), 0}, {self.s16(0x7E), 16}, told(1, 0)})},
             {"a set bit is not recorded again",
              {{rider_flag, 1}, {type, 2}, {progress_800BFA06, 2}},
              {},
              {resident_80074590, motion_step},
              {{ride_state, 1}}},
             {"type 4 in mode 1 records no bit",
              {{rider_flag, 1}, {type, 4}, {mode, 1}},
              {},
              {resident_80074590, motion_step},
              only({{ride_state, 1}, {self.s16(0x7E), 16}, told(1, 1)})},
             {"type 4",
              {{rider_flag, 1}, {type, 4}},
              {},
              {resident_80042354, resident_80074590, motion_step},
              {{progress_800BFA06, 4}}},
             {"mode 2 trips broadcast nothing",
              {{rider_flag, 1}, {mode, 2}},
              {},
              {resident_80074590, motion_step},
              only({{ride_state, 1}, {self.s16(0x7E), 16}})},
             {"called", {call_flag, 1}, {}, {{motion_step, self}}, only({{ride_state, 2}, told(1, 0)})},
             {"the rider wins",
              {{rider_flag, 1}, {call_flag, 1}},
              {},
              {resident_80074590, motion_step},
              {{ride_state, 1}}},
             {"nothing", {}, {}, {{motion_step, self}}, only()},
             {"ridden on", {{ride_state, 1}, {rider_flag, 1}}, {}, {{motion_step, self}}, only()},
             {"the rider off",
              {{ride_state, 1}, told(1, 1)},
              {},
              {{motion_step, self}},
              only({{ride_state, 0},
                    {motion_request, 0},
                    {parent.u8(0x5E), 0},
                    {partner.u8(0x5E), 0},
                    {third_linked.u8(0x5E), 0}})},
             {"the call over, in mode 2",
              {{ride_state, 2}, {mode, 2}, told(1, 1)},
              {},
              {motion_step},
              only({ride_state, 0})},
             {"past the ride states", {{ride_state, 3}, {rider_flag, 1}}, {}, {{motion_step, self}}, only()},
         });
}

// Mode 3 keeps the rider's start and end but drops the motion step, the linked records and the
// response to a call. Type 11 also puts 6 into the byte at +4, the state in which the main routine
// does nothing.
TEST(AttachedObject, RidesAloneWithoutTravel) {
    play({"stage-e-20", 0x8012A038, {self}, {linked, {mode, 3}, {type, 10}}},
         {
             {"a start",
              {rider_flag, 1},
              {},
              {{resident_80074590, 0x81, 0, 0}},
              only({{ride_state, 1}, {self.s16(0x7E), 16}})},
             {"type 11 takes state 6", {{rider_flag, 1}, {type, 11}}, {}, {resident_80074590}, {{self.u8(4), 6}}},
             {"the rider off", {ride_state, 1}, {}, {}, only({ride_state, 0})},
             {"the call flag set: no call", {call_flag, 1}, {}, {}, only()},
         });
}

// Speed starts at 8 and doubles until it reaches the step: 8 becomes 16, past a step of 10, so
// state 3 follows. That state adds the step and caps the sum, so 0x1E00 + 0x200 becomes 0x1F00.
// Braking subtracts half the step, rounded toward zero: 7 / 2 = 3 turns 100 into 97, and -7 / 2 =
// -3 turns it into 103, where a plain arithmetic shift would give 104. A renewed request while
// braking still loses that half step before state 3 returns. At speed 0 the travel call is
// skipped.
TEST(AttachedObject, RampsItsSpeed) {
    play({"stage-e-20",
          0x80129C70,
          {self},
          {linked, {mem.u32(0x80109D0C), {0x80129D68, 0x80129F0C, 0x80129F20, 0x80129F54, 0x80129FA4, 0x80129FC0}}}},
         {
             {"an arrival at speed 0xF80 flashes",
              {{motion_request, 2}, {travel_speed, 0xF80}, {speed_step, 0x200}, {motion_state, 4}, {type, 7}},
              {},
              {{resident_80074590, 0x8B, 0, 0}},
              only({{flash_state, 1},
                    {travel_speed, 0},
                    {motion_request, 0},
                    {motion_state, 0},
                    {progress_800BF9FD, 1}})},
             {"one at 0xF7F, its step not below its speed",
              {{motion_request, 2}, {travel_speed, 0xF7F}, {speed_step, 0xF7F}, {type, 8}, {progress_800BF9FD, 1}},
              {},
              {},
              only({{travel_speed, 0}, {motion_request, 0}, {progress_800BF9FD, 3}})},
             {"starting doubles at once",
              {{motion_state, 1}, {speed_step, 10}},
              {},
              {{travel_step, self}},
              only({{travel_speed, 8}, {motion_state, 2}})},
             {"doubling reaches the step",
              {{motion_state, 2}, {travel_speed, 8}, {speed_step, 10}},
              {},
              {travel_step},
              only({{travel_speed, 16}, {motion_state, 3}})},
             {"accelerating to the cap, then braking",
              {{motion_state, 3}, {travel_speed, 0x1E00}, {speed_step, 0x200}},
              {},
              {travel_step},
              only({{travel_speed, 0x1F00}, {motion_state, 5}})},
             {"accelerating on request",
              {{motion_state, 3}, {travel_speed, 0x100}, {speed_step, 0x200}, {motion_request, 1}},
              {},
              {travel_step},
              only({travel_speed, 0x300})},
             {"cruising", {{motion_state, 4}, {travel_speed, 0x1F00}, {motion_request, 1}}, {}, {travel_step}, only()},
             {"braking rounds the half step toward zero",
              {{motion_state, 5}, {travel_speed, 100}, {speed_step, 7}},
              {},
              {travel_step},
              only({travel_speed, 97})},
             {"a negative step raises the speed",
              {{motion_state, 5}, {travel_speed, 100}, {speed_step, -7}},
              {},
              {travel_step},
              only({travel_speed, 103})},
             {"braked to a stand: no travel",
              {{motion_state, 5}, {travel_speed, 3}, {speed_step, 7}},
              {},
              {},
              only({{travel_speed, 0}, {motion_state, 0}})},
             {"braking, asked again",
              {{motion_state, 5}, {travel_speed, 300}, {speed_step, 7}, {motion_request, 1}},
              {},
              {travel_step},
              only({{travel_speed, 297}, {motion_state, 3}})},
             {"past the states", {{motion_state, 6}, {travel_speed, 1}}, {}, {{travel_step, self}}, only()},
         });
}

// The part's +2 is rewritten from the base at self +0x78, and the flash adds an offset that
// follows 0x1F80017C: 320 becomes 340 when that half is 1 and stays 320 when it is 0. The
// beginning frame leaves a count of 7, and the frame that brings it to 0 ends the flash. From
// rest, types 7 and 8 wait until 0x8005308C answers nonzero, unless their arrival bit is already
// set.
TEST(AttachedObject, FlashesAndStartsFromRest) {
    const Values resting{linked, {mem.u32(0x80109D0C), 0x80129D68}, {self.u16(0x78), 320}};
    play({"stage-e-20", 0x80129C70, {self}, resting},
         {
             {"a flash begins",
              {{flash_state, 1}, {mem.u16(0x1F80017C), 1}},
              {},
              {},
              only({{flash_state, 2},
                    {self.u16(0x7A), 7},
                    {self.u16(0x7C), 0},
                    {self.s16(0x7E), 8},
                    {part.u16(2), 340}})},
             {"its last frame",
              {{flash_state, 2}, {self.u16(0x7A), 1}},
              {},
              {},
              only({{part.u16(2), 320}, {self.u16(0x7A), 0}, {flash_state, 0}})},
             {"a request starts the ramp", {motion_request, 1}, {}, {}, only({{part.u16(2), 320}, {motion_state, 1}})},
             {"type 7 waits for resident_8005308C",
              {{motion_request, 1}, {type, 7}},
              {resident_8005308C, 0},
              {{resident_8005308C}},
              only({part.u16(2), 320})},
             {"type 8 goes on once resident_8005308C answers 1",
              {{motion_request, 1}, {type, 8}},
              {resident_8005308C, 1},
              {{resident_8005308C}, {resident_80042354, 1, 1}, {resident_80040B48, 0xB}},
              only({{part.u16(2), 320}, {motion_state, 1}})},
             {"its arrival bit set before",
              {{motion_request, 1}, {type, 7}, {progress_800BF9FD, 1}},
              {},
              {},
              {{motion_state, 1}}},
         });
}

// The flash adds the flash offset to the base it read first and tests the count it stored; braking halves the step
// before it reads the speed; an arrival reads the progress byte 0x800BF9FD once.
TEST(AttachedObject, MotionReadsInTheGamesOrder) {
    // The flash count is stored as 2 and the next pinned load is the request byte, so a reload of
    // +0x7A in between would fail the first row.
    play({"stage-e-20",
          0x80129C70,
          {self},
          {linked, {mem.u32(0x80109D0C), {0x80129D68, 0x80129F0C, 0x80129F20, 0x80129F54, 0x80129FA4, 0x80129FC0}}}},
         {
             {.name = "a flashing frame",
              .given = {{flash_state, 2}, {self.u16(0x7A), 3}},
              .accesses = {etc, load(self.u16(0x78)), load(mem.u16(0x1F80017C)), load(self.u32(0xC0)),
                           store(part.u16(2)), load(self.u16(0x7A)), store(self.u16(0x7A), 2), load(motion_request),
                           etc}},
             {.name = "braking",
              .given = {{motion_state, 5}, {travel_speed, 100}, {speed_step, 7}},
              .accesses = {etc, load(speed_step), load(travel_speed), store(travel_speed, 97), etc}},
             // The progress byte 0x800BF9FD is read once for its test and its update.
             {.name = "an arrival records its progress bit",
              .given = {{motion_request, 2}, {type, 7}},
              .accesses = {etc, load(type), load(progress_800BF9FD), store(progress_800BF9FD, 1), etc}},
             {.name = "an arrival of the other type",
              .given = {{motion_request, 2}, {type, 8}, {progress_800BF9FD, 1}},
              .accesses = {etc, load(type), load(progress_800BF9FD), store(progress_800BF9FD, 3), etc}},
         });
}

// Direction equal to mode, in modes 0 and 1, drives the part toward a target; direction and mode
// that differ mirror the partner, 1000 - 300 = 700. Driving does not clamp the step, so 1195 + 10
// stands at 1205 for that frame, and a later frame has to report the arrival. Mode 2 scrolls
// instead, wrapping by 80: 75 + 10 = 85 becomes 5, and 85 - 10 = 75 becomes 155. The length is
// then the base of 100 plus that offset.
TEST(AttachedObject, TravelsItsPart) {
    // Targets come in pairs of halves, 4 bytes per type, so type 5 reads 1200 and 900 at 4 * 5 =
    // 20, the first for direction 0 and the second for direction 1. The 50 at +0x84 is added to
    // the new length to give +0x86: 1200 + 50 = 1250.
    const Values at{linked,
                    {mem.s16(0x8013796C + 4 * 5), {1200, 900}},
                    {type, 5},
                    {travel_speed, 0x0A00},
                    {self.u16(0x84), 50},
                    {partner.u32(0xC0), partner_part}};
    // An arrival writes 2 to the object, the partner and the third linked record, but 0 to the
    // parent. Rows with another target name the length again after this list, and that later value
    // is the one expected.
    const Values arrival{{part.u16(0x3A), 1200},
                         {motion_request, 2},
                         {parent.u8(0x5E), 0},
                         {partner.u8(0x5E), 2},
                         {third_linked.u8(0x5E), 2}};
    const Rows rows{
        {"the hang length moves toward its target",
         {part.u16(0x3A), 1190},
         {},
         {},
         only({{part.u16(0x3A), 1200}, {self.u16(0x86), 1250}})},
        {"past the target for a frame",
         {part.u16(0x3A), 1195},
         {},
         {},
         only({{part.u16(0x3A), 1205}, {self.u16(0x86), 1255}})},
        {"arrived", {part.u16(0x3A), 1200}, {}, {}, only(arrival)},
        {"a target of -1 arrives at once",
         {{mem.s16(0x8013796C + 20), -1}, {part.u16(0x3A), 5}},
         {},
         {},
         only({arrival, {part.u16(0x3A), 0xFFFF}})},
        {"carrying the rider",
         {{part.u16(0x3A), 10}, {rider_flag, 1}, {main_actor.u16(0x156), 30}},
         {},
         {},
         {{main_actor.u16(0x156), 40}}},
        {"direction 1 in mode 1 drives to the second target",
         {{self.u8(0x46), 1}, {mode, 1}, {part.u16(0x3A), 10}, {rider_flag, 1}},
         {},
         {},
         only({{part.u16(0x3A), 20}, {self.u16(0x86), 70}, {main_actor.u16(0x156), 10}})},
        {"direction 1 in mode 1, arrived",
         {{self.u8(0x46), 1}, {mode, 1}, {part.u16(0x3A), 900}},
         {},
         {},
         only({arrival, {part.u16(0x3A), 900}})},
        {"mirroring",
         {{mode, 1}, {self.u16(0x70), 1000}, {partner_part.u16(0x3A), 300}},
         {},
         {},
         only({{part.u16(0x3A), 700}, {self.u16(0x86), 750}})},
        {"mirroring in direction 1",
         {{self.u8(0x46), 1}, {self.u16(0x70), 1000}, {partner_part.u16(0x3A), 300}},
         {},
         {},
         only({{part.u16(0x3A), 700}, {self.u16(0x86), 750}})},
        {"scrolling forward round",
         {{mode, 2}, {part.u16(0x12), 75}, {part.u16(0x16), 100}},
         {},
         {},
         only({{part.u16(0x12), 5}, {part.u16(0x3A), 105}})},
        {"scrolling backward round",
         {{self.u8(0x46), 1}, {mode, 2}, {part.u16(0x12), 85}, {part.u16(0x16), 100}},
         {},
         {},
         only({{part.u16(0x12), 155}, {part.u16(0x3A), 255}})},
        {"no direction", {{self.u8(0x46), 2}, {part.u16(0x3A), 10}}, {}, {}, only()},
        {"no mode", {{mode, 3}, {part.u16(0x3A), 10}}, {}, {}, only()},
    };
    // Whole, in two pieces, and in nine pieces with an alias body: the modules that hold it so.
    for (const char* module : {"stage-e-20", "stage-e-14", "stage-e-01"}) play({module, 0x8012997C, {self}, at}, rows);
}

// The mirror reads its partner's length before the total; a scroll that wraps does not read its offset again.
TEST(AttachedObject, TravelReadsInTheGamesOrder) {
    // No targets are given because neither mirroring nor scrolling reads them. The scroll rows
    // expect two stores to the offset, first the plain sum and then the wrapped value, so folding
    // them into one store would change the sequence.
    const Values at{linked, {travel_speed, 0x0A00}, {partner.u32(0xC0), partner_part}, {part.u16(0x16), 100}};
    const Rows rows{
        {.name = "mirroring",
         .given = {{mode, 1}, {self.u16(0x70), 1000}, {partner_part.u16(0x3A), 300}},
         .accesses = {etc, load(partner_part.u16(0x3A)), load(self.u16(0x70)), load(self.u32(0xC0)),
                      store(part.u16(0x3A), 700), etc}},
        {.name = "scrolling forward round",
         .given = {{mode, 2}, {part.u16(0x12), 75}},
         .accesses = {etc, store(part.u16(0x12), 85), load(self.u32(0xC0)), store(part.u16(0x12), 5), etc}},
        {.name = "scrolling backward round",
         .given = {{self.u8(0x46), 1}, {mode, 2}, {part.u16(0x12), 85}},
         .accesses = {etc, store(part.u16(0x12), 75), load(self.u32(0xC0)), store(part.u16(0x12), 155), etc}},
    };
    for (const char* module : {"stage-e-20", "stage-e-14", "stage-e-01"}) play({module, 0x8012997C, {self}, at}, rows);
}

// With the byte at 0x1F800137 set, the part still moves by 10, but the main actor's +0x156 follows
// only while its +0x32 is strictly below a limit: -4501 is carried and -4500 is not.
TEST(AttachedObject, WithTheGateSetCarriesTheRiderOnlyBelowTheThreshold) {
    const Values at{linked,          {mem.s16(0x8013796C + 16), 1200}, {type, 4},           {travel_speed, 0x0A00},
                    {rider_flag, 1}, {mem.u8(0x1F800137), 1},          {part.u16(0x3A), 10}};
    play({"stage-e-20", 0x8012997C, {self}, at},
         {
             {"at the threshold",
              {main_actor.s16(0x32), -4500},
              {},
              {},
              only({{part.u16(0x3A), 20}, {self.u16(0x86), 20}})},
             {"below it", {main_actor.s16(0x32), -4501}, {}, {}, {{main_actor.u16(0x156), 10}}},
         });
    // Type 2 reads its second target at 4 * 2 + 2 = 10. This case has a lower limit, -6700, so a
    // height that carries the rider in the rows above, such as -4501, would not do so here.
    const Values direction_1{linked,
                             {mem.s16(0x8013796C + 10), 1200},
                             {type, 2},
                             {travel_speed, 0x0A00},
                             {rider_flag, 1},
                             {mem.u8(0x1F800137), 1},
                             {part.u16(0x3A), 10},
                             {self.u8(0x46), 1},
                             {mode, 1}};
    play({"stage-e-20", 0x8012997C, {self}, direction_1},
         {
             {"direction 1, at its threshold",
              {main_actor.s16(0x32), -6700},
              {},
              {},
              only({{part.u16(0x3A), 20}, {self.u16(0x86), 20}})},
             {"direction 1, below it", {main_actor.s16(0x32), -6701}, {}, {}, {{main_actor.u16(0x156), 10}}},
         });
}

// Called directly, the swing routine leaves the trigger flag set; clearing it belongs to the state
// routine. A length of 1279 gives amplitude 24. The wrap happens at exactly 4096: 3616 + 480 goes
// to 0, while 3615 + 480 = 4095 stays. Only an amplitude of 0 is exempt from the decrease, so -8
// becomes -16.
TEST(AttachedObject, OscillationStepAndCompanionSpawnAsRoutinesOfTheirOwn) {
    play({"stage-e-20", 0x8012ABB4, {self}, linked},
         {
             {"a restart",
              {{self.u8(0x2B), 1}, {part.u16(0x3A), 1279}},
              {},
              {{resident_80074590, 129, 0, 0}},
              only({{self.u16(0x7C), 0}, {self.s16(0x7E), 24}})},
             {"a wrap",
              {{self.u16(0x7C), 3616}, {self.s16(0x7E), -8}},
              {},
              {},
              only({{self.u16(0x7C), 0}, {self.s16(0x7E), -16}})},
             {"no wrap", {{self.u16(0x7C), 3615}, {self.s16(0x7E), 8}}, {}, {}, only({self.u16(0x7C), 4095})},
             {"mode 2", {{mode, 2}, {self.u8(0x2B), 1}}, {}, {}, only()},
         });
    constexpr Record made = record(6);
    // The spawn copies type and +0x2A from the object and points the new record back at it. An
    // allocation answer of 0 must lead to no writes at all.
    play({"stage-e-20", 0x8012AB50, {self}, {{type, 3}, {self.u8(0x2A), 5}}},
         {
             {"made",
              {},
              {0x8007A980, made},
              {{0x8007A980, 2, 4, 0}},
              only({{made.u32(0x1C), 0x80127E94},
                    {made.u8(2), 22},
                    {made.u32(0x10), self},
                    {made.u8(3), 3},
                    {made.u8(0x2A), 5}})},
             {"none", {}, {0x8007A980, 0}, {{0x8007A980, 2, 4, 0}}, only()},
         });
}

// A motion word that names none of the six handlers leaves to the host at that word, though a block of the body
// starts there.
TEST(AttachedObject, LeavesThroughTheHostForAMotionWordThatNamesNoHandler) {
    Machine machine("stage-e-20");
    // With no motion state given, the first word of the table is the one read. The address lies
    // past the start of the sixth handler and before the ride step.
    machine.given({linked, {mem.u32(0x80109D0C), 0x8012A00C}, {travel_speed, 1}});
    machine.call(0x80129C70, self);
    EXPECT_EQ(machine.jumps(), std::vector<Address>{0x8012A00C});
}

}  // namespace
}  // namespace test
