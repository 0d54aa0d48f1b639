// The turning object with a flag-driven sequence. Once its byte +0x2B is nonzero it turns a quarter, hands the record
// at 0x800E8008 to the resident program, waits on progress_800BFA42 and twice places that record at ref_position.
#include "game/compare_tree.h"
#include "game/maths.h"
#include "overlays/stage-a/stage-objects/steps.h"

using namespace object_steps;

namespace {

/// Values of progress_800BFA42: step 2 writes 2, steps 3 and 5 wait for 130 and 133, which other code writes;
/// bit 0x80 set at the set-up starts the object with its sequence over.
enum ProgressValue { value_2 = 2, sequence_over_bit = 0x80, value_130 = 130, value_133 = 133 };

constexpr int set_up_id_68 = 68, end_heading = 3 * quarter_turn;
// sequence_over must stay at or above step_count: the bound test in run_sequence then turns it
// away before the six-entry jump table is read.
constexpr int step_count = 6, sequence_over = 10;

/// Values of main_state: 1 waiting, 2 the sequence.
enum MainState : u8 { waiting_state = 1, sequence_state = 2 };

struct TurningObject : Actor {
    FIELD(u8, sequence_step, 0x06)
    FIELD(s16, frame_counter, 0x40)  // of step 4
};

constexpr Ref<TurningObject> self{s0};

// Distance in the x-z plane, with height ignored: dx 660 and dz 880 give 1100, which await_byte_2B
// still counts as in range.
Call measure_distance_to_ref_position(Ptr<Actor> object) {
    const s32 dx = ref_position->x() - object->x(), dz = ref_position->z() - object->z();
    return resident_isqrt(sum_of_squares(dx, dz));
}

/// Answers the new main state.
u8 set_up() {
    self->rotation_z() = 0;
    self->heading() = 0;
    self->rotation_x() = 0;
    self->trigger_byte() = 0;
    // Both awaited values hold this bit, 130 being 0x82 and 133 being 0x85. A set-up that runs
    // while either is present therefore goes straight to the end heading and plays none of the
    // steps.
    if (progress_800BFA42 & sequence_over_bit) {
        self->heading() = end_heading;
        self->sequence_step() = sequence_over;
        // Returns before the halfwords +0x80 to +0x86 and byte +0 are written, so on this way they
        // keep what they had.
        return self->main_state() = sequence_state;
    }
    self->half_80() = 64;
    self->half_82() = 128;
    self->half_84() = 128;
    self->kind_active_byte() = 1;
    self->half_86() = 256;
    return ++self->main_state();
}

// Called at the end of step 4 and again in step 5, so the second call picks up wherever
// ref_position and the main actor are by then.
void place_record_at_ref_position() {
    constexpr int y_offset = 140, offset_384 = 384;

    record_800E8008->byte_64() = Byte64::value_1;
    record_800E8008->half_6E() = 304;
    record_800E8008->half_6C() = 1152;
    record_800E8008->byte_66() = 0;
    // The shift puts whole units in the upper half and clears the fraction. For y the offset comes
    // off before the shift: a y of 100 becomes -40, then is shifted.
    record_800E8008->point_38()->fine_x() = ref_position->x() << 16;
    record_800E8008->point_38()->fine_y() = (ref_position->y() - y_offset) << 16;
    record_800E8008->point_38()->fine_z() = ref_position->z() << 16;
    record_800E8008->half_70() = main_actor->half_140() + record_800E8008->half_52() + offset_384;
}

/// A nonzero byte +0x2B starts the sequence; byte +0 is 1 while byte +1 is set and ref_position is within range,
/// else 3.
Answer await_byte_2B() {
    constexpr int range = 1100, in_range = 1, out_of_range = 3;  // in byte +0
    constexpr Int distance{v0};

    SECTION(0x801242E8) {
        BLOCK(0x801242E8, 2);
        RUN(0x801242F0, 0x801242F8, call_800517F8_if_8007778C(self));
        BLOCK(0x80124300, 10);
        // The rest of this routine still runs after the switch, so byte +0 gets its range value
        // once more; step 0 overwrites it with 2 at the next call.
        if (self->trigger_byte()) {
            self->main_state() = sequence_state;
            self->byte_05() = 0;
            self->sequence_step() = 0;
        }
        // With byte +1 clear the distance is not measured at all.
        if (!self->byte_01()) {
            self->kind_active_byte() = out_of_range;
            return done();
        }
        BLOCK(0x80124330, 14);
        CALL(measure_distance_to_ref_position(self), 0x80124368, 6);
        self->kind_active_byte() = distance <= range ? in_range : out_of_range;
        return done();
    }
}

// Runs at most one step a call. A step that is still waiting returns and is entered again next
// time; one that has finished goes on to the shared increment at the end.
Answer run_sequence() {
    constexpr Table<u32> steps{0x80109DA8};
    constexpr Address data_80145668 = 0x80145668;
    constexpr int turn_speed = 160, call_47 = 47, value_48 = 48, answer_1 = 1, step_4_frames = 30;
    constexpr Int step{v1}, answer{v0};

    SECTION(0x80124388) {
        BLOCK(0x80124388, 2);
        RUN(0x80124390, 0x80124398, call_800517F8_if_8007778C(self));
        BLOCK(0x801243A0, 5);
        step = self->sequence_step();
        if (step >= step_count) return done();
        BLOCK(0x801243B4, 7);
        JUMP(steps[step])
        CASE(0x801243D0, 6) {  // step 0
            progress_800BF841 = true;
            CALL(resident_80042354(1, 1), 0x801243E8, 6);
            self->kind_active_byte() = 2;
            // The heading was 0, the same direction as a full turn. Step 1 counts down to three
            // quarters, so it has to start from the full turn: from 0 the first subtraction would
            // give -160, already below the end, and the quarter turn would be over in one call.
            self->heading() = full_turn;
        }
        CASE(0x80124400, 9) {  // step 1: the quarter turn
            // The comparison is made after the subtraction, and landing exactly on the end heading
            // still waits one more call. The step then overshoots, which is why the heading is set
            // to its exact end below.
            if ((self->heading() -= turn_speed) >= end_heading) return done();
            BLOCK(0x80124424, 3);
            CALL(resident_80074590(call_47, -12, 0), 0x80124430, 4);
            self->heading() = end_heading;
            // From here to the end of the step runs once, on the call that finishes the turn.
            CALL(resident_8006E1C0(a0_7), 0x80124440, 3);
            CALL(resident_8006CBA8(scratch_1F8000DC), 0x8012444C, 6);
            CALL(resident_8006CC1C(record_800E8008, data_80145668, value_48), 0x80124464, 2);
        }
        CASE(0x8012446C, 3) {  // step 2
            // Called again on each frame until it answers 1; only then is progress written, once,
            // before the wait for 130.
            CALL(resident_8006CDCC(record_800E8008), 0x80124478, 6);
            if (answer != answer_1) return done();
            progress_800BFA42 = value_2;
        }
        CASE(0x80124490, 8) {  // step 3
            if (progress_800BFA42 != value_130) return done();
            // Cleared on the way into step 4, which counts up from whatever it finds here.
            self->frame_counter() = 0;
        }
        CASE(0x801244B0, 9) {  // step 4: 30 frames
            // The increment comes first, so 29 calls return here and the 30th places the record.
            if (++self->frame_counter() < step_4_frames) return done();
            BLOCK(0x801244D4, 27);
            place_record_at_ref_position();
        }
        CASE(0x80124554, 5) {  // step 5
            if (progress_800BFA42 != value_133) return done();
            BLOCK(0x80124568, 30);
            place_record_at_ref_position();
            // Ends the sequence by its own value and returns, past the shared increment, so the
            // step stays at exactly 10 and later calls stop at the bound test.
            self->sequence_step() = sequence_over;
            return done();
        }
        END_JUMP
        JOIN(0x80124540, 5);
        ++self->sequence_step();
        return done();
    }
}

Answer turning_object() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int main_state{s1};

    ROUTINE(0x80124210, 10) {
        frame.open();
        self = a0, s2 = 1;
        main_state = self->main_state();
        RUN(0x80124238, 0x80124260, section::pass_short_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x80124268, 4);
            CALL(resident_80051B70(self, set_up_argument, set_up_id_68), 0x80124278, 22);
            // The new main state that set_up answers is not used here; set_up_step returns it to
            // its caller.
            set_up();
        }
        WHEN(waiting_state) RUN(0x801242E8, 0x80124368, await_byte_2B());
        WHEN(sequence_state) RUN(0x80124388, 0x80124568, run_sequence());
        WHEN(Life::state_3) {
            BLOCK(0x801245E0, 2);
            CALL(resident_8007A624(self), 0x801245E8);
        }
        BLOCK(0x801245E8, 6);
        return frame.ret();
    }
}

// ---- its steps as routines of their own ----

Answer set_up_step() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80124600, 7) {
        frame.open();
        self = a0;
        CALL(resident_80051B70(self, set_up_argument, set_up_id_68), 0x8012461C, 26);
        return frame.ret(set_up());
    }
}

// Takes the object from the first argument without setting self, and leaves the resident square
// root's answer as its own.
Answer distance_to_ref_position() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x80124698, 18) {
        frame.open();
        CALL(measure_distance_to_ref_position(a0.as<Actor>()), 0x801246E0, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80124210, turning_object());
BODY(stage_a, func_80124600, set_up_step());
BODY(stage_a, func_80124698, distance_to_ref_position());
