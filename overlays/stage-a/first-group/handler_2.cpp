// First group handler 2: places the object at a fixed spot, waits for the trigger, and then plays one more sequence
// whose parameter depends on the progress flags.
#include "game/compare_tree.h"
#include "overlays/stage-a/first-group/first_group.h"

using namespace first_group;

namespace {

// placing runs once; afterwards the handler alternates between the trigger wait and the sequences.
enum State { placing, trigger_state, sequence_state };
enum Step { step_0, step_1 };
/// Values of the sequence parameter +0x7A.
enum Parameter { parameter_11 = 11, parameter_12, parameter_13 };

constexpr Address sequence_80146684 = 0x80146684;
constexpr u16 bit_100 = 1 << 8;  // in progress_800BFE56

constexpr Address trigger_sequence = resident_800A3D90;

constexpr Ref<FirstGroupObject> record{s0};

// Gives parameter 11 unless progress_800BF8E3 is 255; then bit_100 decides between 13 when set and
// 12 when clear. The step goes from 0 to 1, so the next end of a sequence leads back to the
// trigger wait.
Answer start_sequence_80146684() {
    constexpr Int parameter{v0};

    SECTION(0x801321AC) {
        BLOCK(0x801321AC, 6);
        parameter = parameter_11;
        if (progress_800BF8E3 == progress_255) {
            BLOCK(0x801321C4, 5);
            parameter = parameter_13;
            if (!(progress_800BFE56 & bit_100)) {
                BLOCK(0x801321D8, 1);
                parameter = parameter_12;
            }
        }
        JOIN(0x801321DC, 5);
        record->sequence_parameter() = parameter;
        CALL(resident_80040D68(record, sequence_80146684), 0x801321F0, 6);
        record->sequence_status() = sequence_status_2;
        ++record->step_in_state();
        return done();
    }
}

Answer run_handler_2() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Int state{v1}, step{v1}, test_answer{v0}, next_state{v0};

    STORES(0x801320B8, 0x801320C0, 0x801320C4, 0x80132100, 0x80132108, 0x80132114, 0x80132118, 0x80132120, 0x80132160,
           0x80132168, 0x80132170, 0x801321DC, 0x801321F8, 0x80132204, 0x80132208);
    ROUTINE(0x801320B4, 9) {
        frame.open();
        record = a0, s1 = 1;
        state = record->state();
        RUN(0x801320D8, 0x801320F8, section::pass_short_tree_of_three(state));
        SELECT(state)
        WHEN(placing, trigger_state) {
            // Placing raises the state to trigger_state and goes straight on to the trigger test,
            // so a trigger that is already present is taken in the same call.
            if (state == placing) {
                BLOCK(0x80132100, 9);
                record->x() = spot_13106.x;
                record->y() = spot_13106.y;
                record->byte_7B() = 0;
                record->z() = spot_13106.z;
                ++record->state();
            }
            JOIN(0x80132124, 2);
            CALL(resident_8007778C(record), 0x8013212C, 2);
            // Leaving through finish skips the state store, which matters because next_state
            // shares v0 with test_answer and has no valid state in it yet.
            if (!test_answer) goto finish;
            BLOCK(0x80132134, 4);
            RUN(0x80132144, 0x8013215C, start_on_trigger(record, trigger_sequence, 4));
            // Passing has cleared the step, so sequence_state first waits for the trigger's own
            // sequence and then starts sequence_80146684.
            if (!passed()) goto finish;
            next_state = sequence_state;
        }
        WHEN(sequence_state) {
            BLOCK(0x8013216C, 2);
            record->enable_flag() = true;
            CALL(resident_80077E7C(record), 0x80132174, 2);
            CALL(resident_80041098(record), 0x8013217C, 4);
            if (!sequence_ended(record)) goto finish;
            BLOCK(0x8013218C, 4);
            step = record->step_in_state();
            PASS(0x8013219C, 2, step != step_0);
            PASS(0x801321A4, 2, step > step_1);
            // Only step 1, the end of the second sequence, changes the state. Step 0 starts that
            // sequence and stays in sequence_state, and a higher step does nothing but the closing
            // call.
            if (step != step_1) {
                if (step == step_0) RUN(0x801321AC, 0x801321F0, start_sequence_80146684());
                goto finish;
            }
            next_state = trigger_state;
        }
        else goto finish;
        BLOCK(0x80132208, 1);
        // Shared by the two transitions, trigger to sequence and back; whoever adds a path to this
        // line must set next_state first.
        record->state() = next_state;
    finish:
        JOIN(0x8013220C, 2);
        // Runs on the waiting paths as well, since they all leave through finish.
        CALL(resident_8004190C(record), 0x80132214, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_801320B4, run_handler_2());
