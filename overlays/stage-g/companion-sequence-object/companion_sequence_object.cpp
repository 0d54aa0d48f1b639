// An object of stage G that plays a fixed sequence paced by the sequence-step byte. It waits for its marker byte,
// asks for a record and sets its lifecycle byte to 3 once it reads 2, brings a companion in from a fixed point along x
// with a bob, turns the record at 0x1F800214 toward itself and sets the main actor's heading to the direction from
// ref_position to itself when the companion arrives, and moves off; then it bobs the companion, decreases the
// companion's y with a growing step and sets its lifecycle byte to 2.
#include "game/camera.h"
#include "game/compare_tree.h"
#include "game/contact.h"
#include "game/game.h"
#include "game/mode.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-g/assets.h"
#include "game/stage-g/objects.h"
#include "game/stage_objects.h"

namespace stage_g::companion_sequence_object {
namespace {

/// The companion as this object moves it: its integer x, y and z lie at +0x2C, +0x2E and +0x30.
struct Companion : Record {
    FIELD(u8, lifecycle, 0x04)
    FIELD(u8, byte_05, 0x05)
    FIELD(u32, word_10, 0x10)  // written with the address of the object's record
    FIELD(s16, x, 0x2C)
    FIELD(s16, y, 0x2E)
    FIELD(s16, z, 0x30)
};

/// The record that resident_8007DEF8 makes: the object uses only its lifecycle byte.
struct RequestedRecord : Record {
    FIELD(u8, lifecycle, 0x04)
};

// One object serves the whole sequence, so fields change meaning between states. The halfword at
// +0x50 is the bob centre until the bob ends and the growth of y_step after that; the two must
// never be needed at once. The steps are unsigned, and the sums are cut to 16 bits when stored, so
// a centre of -3500 is kept as 62036 and still gives the right signed y.
struct SequencedObject : Actor {
    FIELD(Ptr<Companion>, link, 0x10)      // the requested record, then the companion
    FIELD(Ptr<Actor>, other_record, 0x14)  // set outside: its byte +5 goes on by one as the companion arrives
    FIELD(u16, bob_angle, 0x44)
    FIELD(u16, x_step, 0x48)  // the companion's, then this object's own as it moves off
    FIELD(u16, y_step, 0x4A)
    FIELD(u16, x_step_growth, 0x4E)
    FIELD(u16, bob_centre, 0x50)     // the companion's y about which it bobs
    FIELD(u16, y_step_growth, 0x50)  // in state 2: the growth of y_step
};

// The handler moves on by adding one to the state, so these values must stay consecutive. After
// state 2 the byte becomes 3, which has no case: the object then only makes the two calls at the
// tail.
enum State : u8 { state_0, state_1, state_2 };
/// The steps of state 1, on sub_state.
enum State1Step : u8 {
    wait_marker,
    ask_for_record,
    // This step enters the ask_for_record case partway, at its lifecycle test, so a record that
    // was obtained is not requested again.
    lifecycle_2_wait,
    make_companion,
    companion_x_test,
    // Shares the movement code of companion_x_test but skips the limit test, so step_13 is written
    // once.
    approach,
    move_off
};
/// The steps of state 2, on sub_state.
enum State2Step : u8 { bob, y_steps, countdown_2, countdown_3 };

/// The values of the sequence-step byte that this object waits for and writes, in their order.
enum SequenceStep : u8 {
    // The object waits for 8, 10, 12 and 17, and writes 9, 11, 13, 14 and 18. The awaited values
    // have to come from outside this object, and the sequence stands still until they do. It
    // neither awaits nor writes 15 and 16.
    step_8 = 8,
    step_9 = 9,
    step_10 = 10,
    step_11 = 11,
    step_12 = 12,
    step_13 = 13,
    step_14 = 14,
    step_17 = 17,
    step_18 = 18,
};

constexpr Table<u32> state_1_steps{0x80109768};
// Must equal the number of State1Step values and of table entries, since it is the only bound on
// the indexed jump.
constexpr u32 state_1_step_count = 7;
constexpr Address class_table_8012B490 = 0x8012B490, table_8012B4C0 = 0x8012B4C0;

constexpr s32 call_8003116C_a0 = 768;
constexpr s32 request_a0 = 5, request_a1 = 10;
constexpr s16 companion_start_x = 14173, companion_start_y = -3500, companion_start_z = 11650;
// Arrival is a distance below 61, that is, 60 or less; arrived_distance then stands in for
// whatever distance was really reached.
constexpr s16 companion_x_limit = 11501, arrival_distance = 61, arrived_distance = 60, own_x_limit = 9501;
// The limit is one above the clamp, so the test "not at or above -4199" means -4200 or lower.
constexpr s16 companion_y_clamp = -4200, companion_y_limit = -4199, vector_y_offset = 200;
// Growing by 2 a call, the x step reaches 48 on the 24th call, after the companion has covered 2 +
// 4 + ... + 48 = 600 units.
constexpr u16 x_step_limit = 48, x_step_growth_at_start = 2, y_step_growth = 2;
constexpr s16 byte_1FE_frames = 15, countdown_2_frames = 20, countdown_3_frames = 40, move_off_y_step = 8,
              move_off_58_step = 64, bob_angle_step = 64;
constexpr s32 arrival_call_a0 = 141, bob_call_a0 = 142, step_17_call_a0 = 143, countdown_call_a0 = 144;
constexpr s32 call_800313A0_a0 = 2, call_800313A0_a2 = -80;
constexpr u16 bob_call_interval_mask = 0x3F;

/// a0: the object. One frame of its sequence.
Answer handler_body() {
    // s0 and s1 are saved because the object and the companion are held in them across calls; the
    // local vector lies at 16 in the same frame, below the saved registers.
    constexpr Frame frame{48, 32, s0, s1, ra};
    constexpr Ref<SequencedObject> self{s0};
    constexpr Ref<Companion> companion{s1}, link{v1};
    constexpr Ref<RequestedRecord> requested{v1};
    constexpr Ref<Actor> turned_record{a1}, other{v1};
    constexpr LocalRecord<Position> vector{16};
    // Several names share a register: state, step, link, requested and other are all v1, while
    // word and value are both v0. Assigning one ends the life of the others, so reordering
    // statements can change what a name holds.
    constexpr Int state{v1}, step{v1}, word{v0}, value{v0}, distance{a0};

    ROUTINE(0x8011F9B4, 10) {
        frame.open();
        self = a0;
        state = self->state();
        if (state == state_1) goto state_1_step;
        RUN(0x8011F9DC, 0x8011FA04, section::pass_long_tree_of_three(state));
        SELECT(state)
        WHEN(state_0) goto state_0_step;
        WHEN(state_2) goto run_state_2;
        else goto tail;

    state_0_step:
        BLOCK(0x8011FA0C, 5);
        if (sequence_step_byte != step_8) goto tail;
        BLOCK(0x8011FA20, 9);
        record_800E8008->byte_64() = Byte64::value_8;  // the main actor's byte +0x1EC
        // The marker is written before state 1 begins, so wait_marker cannot pass on a value left
        // over from earlier; it passes only once the byte reads awaited.
        self->marker_byte() = Marker::written_2;
        self->sub_state() = wait_marker;
        self->state() = self->state() + 1;
        goto tail;

    state_1_step:
        BLOCK(0x8011FA44, 5);
        step = self->sub_state();
        if (u32(step) >= state_1_step_count) goto tail_1;
        BLOCK(0x8011FA58, 6);
        word = state_1_steps[step];
        JUMP(word)
        CASE(0x8011FA70, 2) {
            CALL(resident_8006CBA8(self->position()), 0x8011FA78, 4);
            if (self->marker_byte() != Marker::awaited) goto tail_1;
            BLOCK(0x8011FA88, 8);
            record_800E8008->byte_64() = Byte64::value_7;
            sequence_step_byte = step_9;
            // Cleared so that the lifecycle test in the next step sees no record until a request
            // succeeds.
            self->link() = 0;
            self->sub_state() = self->sub_state() + 1;
            goto tail_1;
        }
        CASE(0x8011FAA8, 5) {
            if (sequence_step_byte != step_10) goto lifecycle_2_test;
            BLOCK(0x8011FABC, 3);
            CALL(resident_8007DEF8(request_a0, request_a1, 0), 0x8011FAC8, 2);
            self->link() = Ptr<Companion>(v0);
            // A failed request leaves 0 in link and the sub-state unchanged, so the next call asks
            // again while the step byte is still 10. The lifecycle test runs in this call either
            // way.
            if (v0 == 0) goto lifecycle_2_test;
            BLOCK(0x8011FAD0, 4);
            self->sub_state() = self->sub_state() + 1;
        lifecycle_2_test:
            JOIN(0x8011FAE0, 4);
            if (self->marker_byte() != Marker::awaited) goto tail_1;
            BLOCK(0x8011FAF0, 4);
            requested = self->link();
            if (requested == 0) goto restart_table;
            BLOCK(0x8011FB00, 4);
            // Until the record reads 2, each time the marker is awaited the object is given the
            // table again and the marker goes back to handed, so the wait repeats in rounds.
            if (requested->lifecycle() != Life::state_2) goto restart_table;
            BLOCK(0x8011FB10, 5);
            requested->lifecycle() = Life::state_3;
            sequence_step_byte = step_11;
            // Reached only with a record in link, so the sub-state is already lifecycle_2_wait,
            // even when the request succeeded in this same call, and one more leads to
            // make_companion.
            self->sub_state() = self->sub_state() + 1;
            goto tail_1;
        restart_table:
            BLOCK(0x8011FB24, 4);
            CALL(resident_80040D68(self, table_8012B4C0), 0x8011FB34, 3);
            self->marker_byte() = Marker::handed;
            goto tail_1;
        }
        CASE(0x8011FB40, 5) {
            if (sequence_step_byte != step_12) goto tail_1;
            BLOCK(0x8011FB54, 10);
            vector->x() = companion_start_x;
            vector->y() = companion_start_y;
            vector->z() = companion_start_z;
            CALL(resident_8003116C(call_8003116C_a0, vector, 0), 0x8011FB7C, 3);
            link = v0;
            // On 0 nothing advances and link is cleared, so creation is tried again on the next
            // call.
            if (v0 == 0) goto no_companion;
            BLOCK(0x8011FB88, 13);
            link->word_10() = self;
            self->heading() = 2048;
            self->x_step() = 0;
            self->x_step_growth() = x_step_growth_at_start;
            self->bob_centre() = vector->y();
            // From here link means the companion, no longer the requested record; both are read
            // through the same pointer field.
            self->link() = link;
            self->sub_state() = self->sub_state() + 1;
            goto tail_1;
        no_companion:
            BLOCK(0x8011FBBC, 3);
            self->link() = 0;
            goto tail_1;
        }
        CASE(0x8011FBC8, 7) {
            // With nothing else moving it, the companion goes from 14173 to 13573 in 24 calls,
            // then 48 a call to 11461 on the 68th. The test comes before the move, so step_13 is
            // written on the 69th.
            if (self->link()->x() >= companion_x_limit) goto approach_step;
            BLOCK(0x8011FBE4, 6);
            sequence_step_byte = step_13;
            self->sub_state() = self->sub_state() + 1;
        approach_step:
            JOIN(0x8011FBFC, 9);
            value = self->x_step();  // each sum reads its halves in the order written
            value = u16(value + self->x_step_growth());
            self->x_step() = value;
            // 46 + 2 = 48 is not below the limit, so 48 is written again; from then on each sum of
            // 50 is cut back to 48.
            if (s16(value) < s16(x_step_limit)) goto move_companion_x;
            BLOCK(0x8011FC20, 1);
            self->x_step() = x_step_limit;
        move_companion_x:
            JOIN(0x8011FC24, 12);
            link = self->link();
            {
                const s16 x = link->x();
                link->x() = x - self->x_step();
            }
            {
                const s16 x = link->x();
                distance = s16(x - self->x());
            }
            // The difference is signed, so a companion that has stepped past the object also
            // counts as arrived. With steps of 48, a distance of 90 becomes 42 and arrives.
            if (distance >= arrival_distance) goto bob_in;
            BLOCK(0x8011FC54, 12);
            turned_record = scratch_1F800214;
            CALL(measure_heading_between(self, turned_record), 0x8011FC84, 11);
            // The mask keeps the heading within 0 to 4095.
            scratch_1F800214->heading() = v0 & 0xFFF;
            CALL(measure_heading_between(self, ref_position), 0x8011FCB0, 13);
            main_actor->heading() = v0 & 0xFFF;
            // Offset +0x76 here is the main actor's +0x1FE: byte_64 is its +0x1EC, so the record
            // starts at +0x188. The move-off step clears the byte again.
            record_800E8008->byte_76() = 1;
            self->countdown() = byte_1FE_frames;
            CALL(resident_800313A0(call_800313A0_a0, self + 0x2C, call_800313A0_a2, self + 0x54), 0x8011FCE4, 3);
            CALL(resident_80074810(arrival_call_a0, 0), 0x8011FCF0, 10);
            // The pointer is used without a test, so it must have been set before the companion
            // arrives.
            other = self->other_record();
            other->byte_05() = other->byte_05() + 1;
            // Leads to move_off only from approach, so the companion must have been found below
            // 11501 before it comes this close.
            self->sub_state() = self->sub_state() + 1;
            // Fixes the last bob at one angle, so the companion's final height does not depend on
            // how far the last step overshot.
            distance = arrived_distance;
        bob_in:
            JOIN(0x8011FD18, 3);
            // The shifts double the distance and wrap it to a signed halfword: 100 gives an angle
            // of 200. The bob thus follows the distance left, not time.
            CALL(resident_sin(s32(u32(distance) << 17) >> 16), 0x8011FD24, 5);
            link = self->link();
            link->y() = self->bob_centre() + (s32(v0) >> 5);
            goto tail_1;
        }
        CASE(0x8011FD38, 5) {
            if (record_800E8008->byte_76() == 0) goto move_off_step;
            BLOCK(0x8011FD4C, 4);
            // Counts 15 down to 0 over fifteen calls and clears the byte on the sixteenth; after
            // that the test above skips this part.
            if (self->countdown() == 0) goto end_byte_1FE;
            BLOCK(0x8011FD5C, 2);
            self->countdown() = self->countdown() - 1;
            goto move_off_step;
        end_byte_1FE:
            BLOCK(0x8011FD64, 2);
            record_800E8008->byte_76() = 0;
        move_off_step:
            JOIN(0x8011FD6C, 15);
            self->y() = self->y() - move_off_y_step;
            self->half_58() = self->half_58() + move_off_58_step;
            {
                const s16 x = self->x();
                // x_step is not reset at arrival, so the object leaves at the speed the companion
                // had reached.
                self->x() = x - self->x_step();
            }
            if (self->x() >= own_x_limit) goto tail_1;
            BLOCK(0x8011FDA8, 12);
            sequence_step_byte = step_14;
            value = self->link()->y();
            self->y_step() = 0;
            self->bob_angle() = 0;
            self->sub_state() = bob;
            self->state() = self->state() + 1;
            // Takes the height the arrival left the companion at, so the new bob swings about
            // where it already is.
            self->bob_centre() = value;
        }
        ALSO(0x8011FAE0);
        ALSO(0x8011FBFC);
        END_JUMP_WITH_WORD
    tail_1:
        JOIN(0x8011FDD8, 4);
        // Set on every path through state 1; the driver reads it after the handler returns.
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x8011FDE8, 2);
        goto tail;

    run_state_2:
        BLOCK(0x8011FDF0, 4);
        step = self->sub_state();
        companion = self->link();
        if (step == y_steps) goto y_step_run;
        BLOCK(0x8011FE00, 2);
        if (step != bob) goto countdown_steps;
        BLOCK(0x8011FE08, 11);
        self->bob_angle() = self->bob_angle() + bob_angle_step;
        // Passes when the low six bits are 0, one value in 64, whatever the bob angle is.
        if ((scratch_1F80017C & bob_call_interval_mask) != 0) goto bob_step;
        BLOCK(0x8011FE34, 8);
        CALL(resident_80074810(bob_call_a0, 0), 0x8011FE54);
    bob_step:
        BLOCK(0x8011FE54, 3);
        CALL(resident_sin(s16(self->bob_angle())), 0x8011FE60, 9);
        // A shift of 7 against the approach's 5 makes this swing a quarter as large.
        companion->y() = self->bob_centre() + (s32(v0) >> 7);
        if (sequence_step_byte != step_17) goto tail;
        BLOCK(0x8011FE84, 13);
        self->y_step() = 0;
        // Overwrites bob_centre, which shares this halfword, so it has to come after the last bob
        // has used the centre.
        self->y_step_growth() = y_step_growth;
        record_800E8008->byte_64() = Byte64::value_8;
        vector->x() = companion->x();
        vector->y() = companion->y();
        vector->z() = companion->z();
        CALL(resident_8006CBA8(vector), 0x8011FEB8, 3);
        CALL(resident_80074810(step_17_call_a0, 0), 0x8011FEC4, 2);
        self->sub_state() = self->sub_state() + 1;
        goto tail;

    y_step_run:
        BLOCK(0x8011FECC, 12);
        {
            const s16 step = self->y_step();
            self->y_step() = step + self->y_step_growth();
            const s16 y = companion->y();
            companion->y() = y - self->y_step();
        }
        // The step grows before it is applied, so n calls raise the total by n(n + 1). From -3500,
        // 25 calls reach -4150 and the 26th gives -4202, which is clamped to -4200.
        if (companion->y() >= companion_y_limit) goto vector_spot;
        BLOCK(0x8011FEFC, 7);
        companion->y() = companion_y_clamp;
        self->countdown() = countdown_2_frames;
        self->sub_state() = self->sub_state() + 1;
    vector_spot:
        JOIN(0x8011FF18, 12);
        vector->x() = companion->x();
        vector->y() = companion->y() + vector_y_offset;
        vector->z() = companion->z();
        CALL(resident_8006CBA8(vector), 0x8011FF48, 2);
        goto tail;

    countdown_steps:
        BLOCK(0x8011FF50, 2);
        if (step != countdown_2) goto last_countdown;
        BLOCK(0x8011FF58, 4);
        value = u16(self->countdown() - 1);
        self->countdown() = value;
        // The count is lowered before the test, so a start of 20 ends on the twentieth call. It
        // must start above 0, since 0 would wrap to 65535.
        if (u16(value) != 0) goto tail;
        BLOCK(0x8011FF68, 3);
        CALL(resident_80074810(countdown_call_a0, 0), 0x8011FF74, 10);
        self->countdown() = countdown_3_frames;
        // The companion is let go here, but the object stays for another 40 calls before it
        // reports step_18.
        companion->lifecycle() = Life::state_2;
        companion->byte_05() = 0;
        self->sub_state() = self->sub_state() + 1;
        goto tail;
    last_countdown:
        BLOCK(0x8011FF9C, 3);
        if (step != countdown_3) goto tail;
        BLOCK(0x8011FFA8, 7);
        value = u16(self->countdown() - 1);
        self->countdown() = value;
        if (u16(value) != 0) goto tail;
        BLOCK(0x8011FFC4, 2);
        sequence_step_byte = step_18;
        self->sub_state() = 0;
        self->state() = self->state() + 1;
        goto tail;

    tail:
        JOIN(0x8011FFCC, 2);
        // Every path ends with these two calls, including the waiting ones and those after the
        // sequence is over.
        CALL(resident_80041098(self), 0x8011FFD4, 2);
        CALL(resident_8004190C(self), 0x8011FFDC, 8);
        return frame.ret();
    }
}

// The driver calls the handler through this address, which is the one that handler_body is bound
// to at the end.
constexpr Routine handler{0x8011F9B4};

/// a0: the object. The class driver: sets it up, then runs the handler on each call.
Answer drive() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SequencedObject> self{s0};
    constexpr Int life{v1};

    ROUTINE(0x80120070, 8) {
        frame.open();
        self = a0;
        life = self->lifecycle_byte();
        if (life == Life::running) goto run;
        RUN(0x80120090, 0x801200BC, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) goto set_up;
        WHEN(Life::state_3) goto call_8007A624;
        else goto leave;

    set_up:
        BLOCK(0x801200C4, 5);
        CALL(resident_object_set_state_table(self, stage_g_class_table, class_table_8012B490), 0x801200D8, 4);
        CALL(resident_80041718(self, 16, 0), 0x801200E8, 7);
        self->byte_7B() = 0;
        self->heading() = 2048;
        // Set-up returns without running the handler, so the sequence starts on a later call at
        // the earliest.
        self->lifecycle_byte() = self->lifecycle_byte() + 1;
        goto leave;

    run:
        BLOCK(0x80120104, 2);
        CALL(handler(self), 0x8012010C, 4);
        // Tested only after the handler, which may have set the byte in this same call.
        if (self->byte_01() == 0) goto clear_flag;
        BLOCK(0x8012011C, 2);
        CALL(resident_800518FC(self), 0x80120124);
    clear_flag:
        BLOCK(0x80120124, 2);
        // Cleared on each running call, whether or not the call above was made, and only after the
        // handler has had its turn with it.
        self->flag_byte() = 0;
        goto leave;

    call_8007A624:
        BLOCK(0x8012012C, 2);
        CALL(resident_8007A624(self), 0x80120134);
    leave:
        BLOCK(0x80120134, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::companion_sequence_object

BODY(stage_g, func_8011F9B4, stage_g::companion_sequence_object::handler_body());
BODY(stage_g, func_80120070, stage_g::companion_sequence_object::drive());
