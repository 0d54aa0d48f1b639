// An object that other code activates: it waits for its target record, for resident_80042728 and a button press, and
// when the counter has reached its instance's threshold it spawns a child, waits for it, and sets its instance's bit
// in completed_instance_bits.
#include "game/compare_tree.h"
#include "game/input.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/services.h"
#include "game/stage_objects.h"

namespace stage_i::activation_object {
namespace {

/// The record that the object is linked to.
struct LinkedRecord : Record {
    FIELD(u32, word_40, 0x40)  // P, the first argument of resident_80027144
};

// Two states nest here: the main state picks set-up, running or the call of resident_8007A624, and
// step_05 counts only while the object runs. One pointer serves both the target and the child, so
// its meaning depends on the step.
struct ActivationObject : Actor {
    FIELD(u8, instance, 0x03)                 // indexes the three tables, and its bit in completed_instance_bits
    FIELD(u8, step_05, 0x05)                  // a Step, of the run state
    FIELD(Ptr<Actor>, target_or_child, 0x14)  // the target, later the spawned child
    FIELD(u8, activation_flag, 0x2B)          // set to 1 by other code, cleared at the end of every run
    FIELD(Ptr<LinkedRecord>, linked, 0xC0)
};

/// ActivationObject::step_05 while it runs. A refused threshold waits in `refused` and starts over.
enum Step : u8 { waiting, awaiting_80042728, awaiting_button, threshold_test, awaiting_child, refused = 99 };

/// The kind/active byte: 1 from the set-up and the restart, 2 once the threshold refuses it or it has completed.
enum ActiveByte : u8 { set_up_or_restarted = 1, refused_or_completed = 2 };

// The instance must lie within all three tables, as no lookup checks it. They start 12 bytes
// apart, which leaves the headings and the target ids at most six halves each.
constexpr Table<u16> instance_heading{0x8011C758};
constexpr Table<s16> target_id{0x8011C764};
constexpr Table<u32> instance_threshold{0x8011C770};

constexpr u8 instance_bits_1F = 0x1F;  // completed_instance_bits exactly 0x1F

constexpr s32 set_up_a1 = 1, set_up_a2 = 24;  // handed to resident_80051B70
constexpr s16 set_up_80 = 160, set_up_82 = 320, set_up_84 = 350, set_up_86 = 350;
constexpr s32 value_0x39 = 0x39, value_0x3A = 0x3A;  // handed to resident_80040B48 and resident_80040C00
constexpr s32 child_alloc_a1 = 0, child_alloc_a2 = 5, child_alloc_a3 = 4, child_instance_offset = 43;
constexpr Routine child_behaviour = resident_8004C930;
constexpr s32 effect_a2 = 0x800, effect_a3_0x18 = 0x18, effect_a3_8 = 8, call_80074590_a0 = 12;

constexpr Ref<ActivationObject> self{s0};
// Lies at 0x10 in the frame, below the registers saved from 0x20 up, so it has 16 bytes at most.
constexpr LocalRecord<Position> effect_vector{0x10};

/// The y of the child's spawn point and of the effect vector: +0x32 minus (s16 +0x84 divided by 2, rounded toward
/// zero).
s32 spawn_y(Ptr<ActivationObject> object) {
    // With the set-up's 350 in +0x84 this gives y - 175. An odd negative value such as -3 gives y
    // + 1, since the division drops the fraction.
    const s32 y = object->y();
    return y - s16(object->half_84()) / 2;
}

Answer activation_object() {
    constexpr Frame frame{48, 0x20, s0, s1, s2, ra};
    // Several names share a register: step, target, threshold and child all live in v1, and
    // target_main_state and counter in v0. Each load ends the earlier value, so the target must be
    // dealt with before the threshold is read.
    constexpr Int main_state{s1}, one{s2}, step{v1}, two{a1}, target_main_state{v0}, threshold{v1}, counter{v0};
    constexpr Ref<Actor> target{v1}, child{v1};

    ROUTINE(0x8011014C, 10) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        one = 1;
        // State 1 is taken out before the compare tree, which then sorts only the other states.
        // The constant stays in s2 and serves again in the step test.
        if (main_state == one) goto running;
        RUN(0x80110174, 0x801101A0, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x801101A8, 3);
            CALL(resident_80051B70(self, set_up_a1, set_up_a2), 0x801101B4, 2);
            // A nonzero answer leaves before any field is set and without advancing the main state
            // here.
            if (v0 != 0) goto leave;
            BLOCK(0x801101BC, 22);
            self->half_80() = set_up_80;
            self->half_82() = set_up_82;
            self->half_84() = set_up_84;
            self->half_86() = set_up_86;
            self->kind_active_byte() = set_up_or_restarted;
            self->activation_flag() = 0;
            self->half_54() = 0;
            self->main_state() = self->main_state() + 1;
            self->half_58() = 0;
            self->heading() = instance_heading[self->instance()];
            CALL(resident_800517F8(self), 0x80110214, 2);
            goto leave;
        }
        WHEN(Life::state_3) goto call_8007A624;
        else goto leave;

    running:
        BLOCK(0x8011021C, 2);
        CALL(resident_8007778C(self), 0x80110224, 4);
        step = self->step_05();
        // Loaded ahead of the step tests because the threshold step stores it as the target's new
        // main state; no call may come between, since a1 does not survive one.
        two = 2;
        if (step == one) goto step_1;
        BLOCK(0x80110234, 2);
        if (step >= 2) goto later_steps;
        BLOCK(0x8011023C, 2);
        if (step == waiting) goto wait_for_activation;
        BLOCK(0x80110244, 2);
        goto finish;
    later_steps:
        BLOCK(0x8011024C, 2);
        if (step == awaiting_button) goto wait_for_button;
        BLOCK(0x80110254, 3);
        if (step == threshold_test) goto test_threshold;
        BLOCK(0x80110260, 2);
        if (step == awaiting_child) goto wait_for_child;
        BLOCK(0x80110268, 2);
        if (step != refused) goto finish;
        BLOCK(0x80110270, 2);
        // A refusal lasts until the next running pass, which restores the byte and falls through
        // to the activation test, so a flag set in the meantime counts at once.
        self->kind_active_byte() = set_up_or_restarted;
        self->step_05() = waiting;

    wait_for_activation:
        JOIN(0x80110278, 4);
        if (self->activation_flag() != 1) goto finish;
        BLOCK(0x80110288, 7);
        CALL(resident_8007E110(target_id[self->instance()], 0), 0x801102A4, 2);
        self->target_or_child() = v0;
        // Without a target the step stays at waiting and the flag is still cleared at the end, so
        // other code has to set it again for another try.
        if (v0 == 0) goto finish;
        BLOCK(0x801102AC, 5);
        if (progress_800BF8ED != 0) {
            BLOCK(0x801102DC, 5);
            // Goes from 0 straight to 2, the button step, passing over both resident_80040B48 and
            // the wait for resident_80042728.
            self->step_05() = self->step_05() + 2;
            goto finish;
        }
        BLOCK(0x801102C0, 5);
        self->step_05() = self->step_05() + 1;
        CALL(resident_80040B48(value_0x39), 0x801102D4, 2);
        goto finish;

    step_1:
        BLOCK(0x801102F0, 2);
        CALL(resident_80042728(), 0x801102F8, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x80110300, 2);
        self->step_05() = self->step_05() + 1;
        goto finish;

    wait_for_button:
        BLOCK(0x80110308, 8);
        // One set bit of the mask is enough. The threshold is tested on the next run, not on this
        // one.
        if (!(pad_buttons & action_button_mask)) goto finish;
        BLOCK(0x80110328, 2);
        self->step_05() = threshold_test;
        goto finish;

    test_threshold:
        BLOCK(0x80110330, 7);
        target = self->target_or_child();
        if (target) {
            target_main_state = target->main_state();
            // A target still in state 0 or 1 is moved to 2 and unlinked; one already at 2 or above
            // keeps its state.
            if (u32(target_main_state) < Life::state_2) {
                BLOCK(0x8011034C, 2);
                target->main_state() = two;
                self->target_or_child() = 0;
            }
        }
        JOIN(0x80110354, 11);
        threshold = instance_threshold[self->instance()];
        a0 = progress_page;
        counter = threshold_counter;
        // Unsigned, and equality passes: a counter of 5 meets a threshold of 5, while 4 is
        // refused.
        if (u32(counter) < u32(threshold)) {
            BLOCK(0x80110380, 3);
            self->kind_active_byte() = refused_or_completed;
            self->step_05() = refused;
            CALL(resident_80042310(), 0x8011038C, 2);
            goto finish;
        }
        BLOCK(0x80110394, 5);
        CALL(resident_actor_alloc(self, child_alloc_a1, child_alloc_a2, child_alloc_a3), 0x801103A8, 3);
        child = v0;
        if (child) {
            BLOCK(0x801103B4, 24);
            child->behaviour() = child_behaviour;
            child->x() = self->x();
            child->y() = spawn_y(self);
            child->z() = self->z();
            child->byte_28() = child->byte_28() | 0x80;
            child->instance() = self->instance() + child_instance_offset;
        }
        JOIN(0x80110414, 2);
        self->target_or_child() = child;
        // When the allocation fails the pointer is 0 and the step stays, so the next run repeats
        // the threshold test and the allocation without another button press.
        if (!child) goto finish;
        BLOCK(0x8011041C, 5);
        self->step_05() = self->step_05() + 1;
        goto finish;

    wait_for_child:
        BLOCK(0x80110430, 7);
        // The pointer needs no null test, because this step is entered only after a child was
        // stored.
        if (u32(self->target_or_child()->main_state()) < Life::state_2) goto finish;
        BLOCK(0x8011044C, 2);
        self->kind_active_byte() = refused_or_completed;
        CALL(resident_80042310(), 0x80110454, 22);
        // Takes effect on the next run, which goes to resident_8007A624; the rest of this pass
        // still completes.
        self->main_state() = Life::state_3;
        effect_vector->x() = self->x();
        effect_vector->y() = spawn_y(self);
        effect_vector->z() = self->z();
        CALL(resident_80027144(self->linked()->word_40(), effect_vector, effect_a2, effect_a3_0x18), 0x801104AC, 4);
        CALL(resident_80074590(call_80074590_a0, 0, 0), 0x801104BC, 6);
        CALL(resident_80027144(self->linked()->word_40(), effect_vector, effect_a2, effect_a3_8), 0x801104D4, 4);
        CALL(resident_80074590(call_80074590_a0, 0, 0), 0x801104E4, 2);
        CALL(resident_80040C00(value_0x39), 0x801104EC, 9);
        v1 = completed_instance_bits;
        a1 = progress_800BF8EE;
        // Instance 4 adds 0x10, so 0x0F becomes 0x1F.
        v1 = v1 | 1 << (self->instance() & 31);
        completed_instance_bits = v1;
        if (a1 != 0) goto test_instances_0_to_4;
        BLOCK(0x80110510, 2);
        CALL(resident_80040B48(value_0x3A), 0x80110518, 2);
        goto finish;
    test_instances_0_to_4:
        BLOCK(0x80110520, 4);
        // v1 still holds the updated bits. Only the low byte is compared, and it must equal 0x1F
        // exactly: a further bit among 5 to 7 fails the test.
        if (u8(v1) != instance_bits_1F) goto finish;
        BLOCK(0x80110530, 2);
        CALL(resident_80040C00(value_0x3A), 0x80110538);

    finish:
        BLOCK(0x80110538, 2);
        // Every running step ends here, so an activation that arrives while a later step waits is
        // dropped rather than kept.
        self->activation_flag() = 0;
        goto leave;

    call_8007A624:
        BLOCK(0x80110540, 2);
        CALL(resident_8007A624(self), 0x80110548);

    leave:
        BLOCK(0x80110548, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::activation_object

BODY(stage_i, func_8011014C, stage_i::activation_object::activation_object());
