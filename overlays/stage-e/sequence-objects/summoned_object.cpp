// The summoned object: another object asks for it and it faces that one, playing an opening sequence, and a
// closing one once the progress byte 0x800BF9EB reads 1; then it is handed to resident_8007A624.
#include "game/contact.h"
#include "game/stage-e/routines.h"
#include "overlays/stage-e/sequence-objects/sequence_objects.h"

namespace stage_e::sequence_objects {
namespace {

// The facing state follows requester on each call without testing it, so the pointer must be
// filled in before the object runs and its record must stay in place while that state lasts.
struct Summoned : SequenceObject {
    FIELD(u8, run_state, 0x05)  // the run step's run state
    FIELD(Ptr<Actor>, requester, 0x14)
};

/// Actor::kind_byte_03, the kind that the spawner gives: only this one is placed and plays; others are only set up.
constexpr u8 full_object = 0;

/// Values of Summoned::run_state in the full object.
enum Run : u8 { opening, facing, closing };

constexpr Address resident_800519E0_a3 = 0x801356AC;
constexpr Address opening_sequence = 0x80135C48, closing_sequence = 0x80135D20;
constexpr s32 resident_800519E0_a1 = 15, set_up_value = 20, kind_0_a1 = 8;
constexpr u32 place_x = 0x30400000, place_y = 0xEF520000, place_z = 0x39C30000;
constexpr s16 placed_heading = 3072;

// Both routines in this file use s0 for the record. The run step's frame saves and restores s0, so
// the behaviour routine still has its own self after calling it.
constexpr Ref<Summoned> self{s0};
constexpr Routine summoned_run_step{0x8011A168};

/// The run step of the full object: it waits out its opening, faces its requester until progress byte 0x800BF9EB reads
/// 1, then plays its closing.
Answer summoned_run_step_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> requester{v1};  // read once for both differences
    constexpr Int run{s1};

    ROUTINE(0x8011A168, 9) {
        frame.open();
        self = a0;
        run = self->run_state();
        v0 = 1;
        if (run == facing) goto face;
        RUN(0x8011A18C, 0x8011A1AC, section::pass_short_tree_of_three(run));
        SELECT(run)
        WHEN(opening) {
            BLOCK(0x8011A1B4, 4);
            if (self->sequence_status() != SequenceStatus::finished) goto call_flag_to_1;
            BLOCK(0x8011A1C4, 2);
            // The opening is over, and turning towards the requester begins with the next call.
            self->run_state() = facing;
            goto store_call_flag;
        }
        WHEN(closing) {
            BLOCK(0x8011A230, 4);
            if (self->sequence_status() != SequenceStatus::finished) goto call_flag_to_1;
            BLOCK(0x8011A240, 2);
            // The closing is over. The rest of this frame still runs as usual, and the next call
            // of the behaviour routine takes the state 3 branch.
            self->lifecycle_byte() = Life::state_3;
            goto call_flag_to_1;
        }
        else goto call_flag_to_1;
    face:
        BLOCK(0x8011A1CC, 8);
        requester = self->requester();
        {
            const s32 own_z = self->z(), requester_z = requester->z(), requester_x = requester->x();
            // The two differences have opposite senses: z is own minus requester, x is requester
            // minus own. With own z 500 and x 100 against z 300 and x 400, the arguments are 200
            // and 300. Reversing just one of them would mirror the heading.
            a0 = own_z - requester_z;
            a1 = requester_x - self->x();
        }
        CALL(resident_atan2(a0, a1), 0x8011A1EC, 7);
        // The mask keeps the heading within 0 to 4095 and wraps negative angles, so -1024 becomes
        // 3072.
        self->heading() = v0 & 4095;
        // v0 held the angle, so the value for the call flag has to be loaded again.
        v0 = 1;
        if (progress_800BF9EB != 1) goto store_call_flag;
        BLOCK(0x8011A208, 4);
        CALL(resident_80040D68(self, closing_sequence), 0x8011A218, 6);
        // The opening left the status at finished. Were that value still there on the next call,
        // the closing would count as over at once.
        self->sequence_status() = 2;
        ++self->run_state();
        goto call_flag_to_1;
    call_flag_to_1:
        JOIN(0x8011A248, 1);
        v0 = 1;
    store_call_flag:
        JOIN(0x8011A24C, 1);
        // The behaviour routine tests this flag after the run step returns, so the full object
        // gets resident_800518FC in the same frame.
        self->call_flag() = v0;
        JOIN(0x8011A250, 2);
        CALL(resident_80077E7C(self), 0x8011A258, 2);
        // This comes after the status tests above, so they judge the status as the previous frame
        // left it.
        CALL(resident_80041098(self), 0x8011A260, 2);
        CALL(resident_8004190C(self), 0x8011A268, 5);
        return frame.ret();
    }
}

/// The full object's fixed position, and its heading of three quarters of a turn.
void place(Ptr<Summoned> object) {
    object->fine_x() = place_x;
    object->fine_y() = place_y;
    object->fine_z() = place_z;
    object->heading() = placed_heading;
}

// Set-up, running and state 3 are chosen by the lifecycle byte, and other values do nothing. The
// spawner's kind byte matters twice: in set-up it decides whether the object is placed and starts
// its opening, and in running whether the run step is called.
Answer summoned_behaviour() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int life{v1};

    ROUTINE(0x8011A27C, 9) {
        frame.open();
        self = a0;
        life = self->lifecycle_byte();
        if (life == Life::running) goto run;
        RUN(0x8011A2A0, 0x8011A2CC, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) {
            BLOCK(0x8011A2D4, 7);
            s1 = resource_ptr_table;
            CALL(resident_800519E0(self, resident_800519E0_a1, resource_ptr_table[15], resident_800519E0_a3),
                 0x8011A2F0, 2);
            // On a nonzero answer nothing has been filled in and the lifecycle byte is not
            // advanced here.
            if (v0 != 0) goto leave;
            BLOCK(0x8011A2F8, 7);
            self->resource() = resource_ptr_table[14];
            CALL(set_state_table(self, state_table_801393C0, resident_800A3D18), 0x8011A314, 4);
            CALL(resident_80041718(self, set_up_value, 0), 0x8011A324, 21);
            {
                const u8 kind = self->kind_byte_03();
                self->byte_7B() = set_up_value;
                self->byte_0B() = 64;
                self->kind_active_byte() = 9;
                set_extents(self, 170, 340, 128, 240);
                self->flag_byte() = 0;
                self->flag_29() = 0;
                self->half_58() = 0;
                self->heading() = 0;
                self->half_54() = 0;
                // Other kinds keep the heading of 0 and start no sequence, but they still move on
                // to the next lifecycle value.
                if (kind != full_object) goto count_up;
            }
            BLOCK(0x8011A378, 12);
            place(self);
            CALL(resident_800416A8(self, -1, 0), 0x8011A3A8, 4);
            // This repeats the earlier call with 8 in place of 20 for the full object only;
            // byte_7B is not rewritten to match.
            CALL(resident_80041718(self, kind_0_a1, 0), 0x8011A3B8, 4);
            CALL(resident_80040D68(self, opening_sequence), 0x8011A3C8, 2);
            self->sequence_status() = 2;
        count_up:
            JOIN(0x8011A3D0, 5);
            ++self->lifecycle_byte();
            goto leave;
        }
        WHEN(Life::state_3) {
            BLOCK(0x8011A420, 2);
            CALL(resident_8007A624(self), 0x8011A428);
        }
        else goto leave;
        goto leave;
    run:
        BLOCK(0x8011A3E4, 4);
        if (self->kind_byte_03() == full_object) {
            BLOCK(0x8011A3F4, 2);
            CALL(summoned_run_step(self), 0x8011A3FC);
        }
        BLOCK(0x8011A3FC, 4);
        if (self->call_flag() != 0) {
            BLOCK(0x8011A40C, 2);
            CALL(resident_800518FC(self), 0x8011A414);
        }
        BLOCK(0x8011A414, 3);
        // Both flags are cleared every running frame, for every kind, so a value set in them lasts
        // for one run at most.
        self->flag_29() = 0;
        self->flag_byte() = 0;
    leave:
        BLOCK(0x8011A428, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::sequence_objects

BODY(stage_e, func_8011A168, sequence_objects::summoned_run_step_body());
BODY(stage_e, func_8011A27C, sequence_objects::summoned_behaviour());
