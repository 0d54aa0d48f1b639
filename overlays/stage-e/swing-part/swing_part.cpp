// The swing-part object: three part_records whose side parts swing apart. It stands only while its key is listed and
// its trigger bit is clear, waits until ref_position comes within 1000 units, then runs its opening sequence, draws the
// main actor in and writes the area-change request; the value of progress byte 0x800BF871 chooses its trigger
// sequence instead.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/stage_objects.h"
#include "game/three_part_object.h"

namespace stage_e::swing_part {
namespace {

/// Values of ThreePartObject::sequence. Each counts its own steps in `state`.
enum Sequence : u8 { opening, pull_in, trigger };
enum WaitingState : u8 { fixing_parameters, set_up_pending, waiting_for_trigger };

constexpr Address part_list = 0x80137B48, trigger_halves = 0x80137B68;  // six u16 handed to the trigger sequence
// Under the names of the routines that they are: check_activation checks the key and builds the parts,
// swing_sequence runs the opening sequence, pull_sequence the pull-in sequence and main_actor_state_sequence the
// trigger sequence; step_colour_stream resets or steps the image-cycle script.
constexpr Routine check_activation{0x8012CD00}, swing_sequence{0x8012CE5C}, pull_sequence{0x8012D0A4},
    main_actor_state_sequence{0x8012D2BC}, step_colour_stream{0x8012D6B0};

constexpr Ref<ThreePartObject> self{s1};
constexpr Int one{s2};

void set_parameters() {
    constexpr int byte_BF_value = 12 << 4;  // 192: written shifted left by 4 into the area-change request
    self->byte_BF() = byte_BF_value;
    self->key() = 25;
    self->half_7C() = 1024;
    self->trigger_progress_value() = 5;
    self->half_78() = 34;
}

Call call_80078240() {
    // The reference's y stays in a3, where the call finds it.
    const s32 dx = ref_position->x() - self->x();
    const s16 reference_y = ref_position->y();
    const s32 dy = reference_y - self->y();
    const s32 dz = ref_position->z() - self->z();
    return resident_80078240(dx, dy, dz, reference_y);
}

Answer wait() {
    constexpr int limit_1000 = 1000;
    constexpr int blocking_state = 6;  // main_actor's per-frame state byte +0: the wait returns at once
    constexpr Int sub_state{v1}, answer{v0};

    SECTION(0x8012D828) {
        BLOCK(0x8012D828, 4);
        sub_state = self->state();
        if (sub_state == set_up_pending) goto check;
        BLOCK(0x8012D838, 2);
        if (s32(sub_state) >= waiting_for_trigger) goto later;
        BLOCK(0x8012D840, 2);
        if (sub_state == fixing_parameters) goto fix;
        BLOCK(0x8012D848, 2);
        return done();
    later:
        BLOCK(0x8012D850, 3);
        if (sub_state == waiting_for_trigger) goto await;
        BLOCK(0x8012D85C, 2);
        return done();
    fix:
        BLOCK(0x8012D864, 3);
        CALL(step_colour_stream(0), 0x8012D870, 13);
        set_parameters();
        ++self->state();
    check:
        JOIN(0x8012D8A4, 4);
        CALL(check_activation(self, part_list), 0x8012D8B4, 2);
        return done();
    await:
        BLOCK(0x8012D8BC, 12);
        CALL(call_80078240(), 0x8012D8EC, 3);
        if (answer > limit_1000) return done();
        BLOCK(0x8012D8F8, 4);
        if (scratch_1F80027A) return done();
        BLOCK(0x8012D908, 4);
        if (main_actor->state_byte() == blocking_state) return done();
        BLOCK(0x8012D918, 4);
        if (progress_800BF80D) return done();
        BLOCK(0x8012D928, 4);
        self->main_state() = one;
        self->state() = 0;
        self->sequence() = opening;
        return done();
    }
}

Answer run() {
    constexpr Int answer{v0}, sequence{v1};

    SECTION(0x8012D938) {
        BLOCK(0x8012D938, 2);
        CALL(resident_8007778C(self), 0x8012D940, 2);
        if (answer) {
            BLOCK(0x8012D948, 2);
            CALL(step_colour_stream(1), 0x8012D950, 2);
            CALL(resident_80051844(self), 0x8012D958);
        }
        BLOCK(0x8012D958, 3);
        sequence = self->sequence();
        if (sequence == pull_in) goto run_pull_in;
        BLOCK(0x8012D964, 2);
        if (s32(sequence) >= trigger) goto maybe_trigger;
        BLOCK(0x8012D96C, 2);
        if (sequence == opening) goto run_opening;
        BLOCK(0x8012D974, 2);
        goto finish;
    maybe_trigger:
        BLOCK(0x8012D97C, 3);
        if (sequence == trigger) goto run_trigger;
        BLOCK(0x8012D988, 2);
        goto finish;
    run_opening:
        BLOCK(0x8012D990, 3);
        CALL(swing_sequence(self), 0x8012D99C, 2);
        goto finish;
    run_pull_in:
        BLOCK(0x8012D9A4, 2);
        CALL(pull_sequence(self), 0x8012D9AC, 2);
        goto finish;
    run_trigger:
        BLOCK(0x8012D9B4, 3);
        CALL(main_actor_state_sequence(self, trigger_halves), 0x8012D9C0);
    finish:
        BLOCK(0x8012D9C0, 2);
        self->flag_29() = 0;
        return done();
    }
}

/// The object's behaviour routine.
Answer behave() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int main_state{s0};

    ROUTINE(0x8012D7D0, 10) {
        frame.open();
        self = a0, one = 1;
        main_state = self->main_state();
        RUN(0x8012D7F8, 0x8012D820, section::pass_short_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) RUN(0x8012D828, 0x8012D928, wait());
        WHEN(Life::working) RUN(0x8012D938, 0x8012D9C0, run());
        WHEN(Life::state_3) {
            BLOCK(0x8012D9C8, 2);
            CALL(resident_8007A624(self), 0x8012D9D0);
        }
        BLOCK(0x8012D9D0, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::swing_part

BODY(stage_e, func_8012D7D0, stage_e::swing_part::behave());
