// The take-over actor: once bit 0x200 of 0x800BF89E is set and both its and the main actor's contact flags are set, it
// takes the main actor over, hands resident_80041438 the angle half a turn from its +0x140, and moves it for 24 frames
// against its +0x48 and +0x4C factors with a growing speed.
#include "game/compare_tree.h"
#include "game/stage_objects.h"

namespace {

using namespace stage_objects;

// Bit 0x200 alone decides whether a contact becomes a take-over. Only actors whose variant equals
// sequence_variant get the size values and run the sequence.
constexpr int take_over_bit = 0x200, value_124 = 124, sequence_variant = 0;
// The speed starts at 0 and rises by 512 a frame, so it reaches 8192 after 16 rises, and frames 17
// to 24 of the push run at that limit.
constexpr int value_256 = 256, push_frames = 24, push_speed_step = 512, push_limit = 8192;
constexpr u16 code_602 = 0x0602;

constexpr Table<u32> sequence_table{0x80109ECC};
constexpr Routine contact_sequence{0x8011E988};

constexpr Ref<Actor> self{s0};

// Repeated each frame until it advances sub_state_05. Without bit 0x200 a contact still leads to
// the call with value_124, but the step is not counted and the same test is made on the next
// frame.
Answer await_main_actor() {
    SECTION(0x8011E9E8) {
        // Any one of the three ends the step before anything is written: no contact on this side,
        // none on the main actor's, or a nonzero byte_17B.
        IF (!self->contact(), OR(0x8011E9E8, 4, !main_actor->contact()), OR(0x8011E9F8, 4, main_actor->byte_17B()))
            return done();
        BLOCK(0x8011EA08, 5);
        if (progress_800BF89E & take_over_bit) {
            BLOCK(0x8011EA1C, 7);
            // This block does not return, so on the frame of the take-over the call with value_124
            // is made as well.
            ++self->sub_state_05();
            object_gate_byte = object_gate_2;
            CALL(resident_80054198(main_actor), 0x8011EA38, 9);
            take_over_main_actor(state_33);
            CALL(change_main_actor_state(2, 0), 0x8011EA5C);
        }
        BLOCK(0x8011EA5C, 2);
        CALL(resident_80040B48(value_124), 0x8011EA64, 2);
        return done();
    }
}

/// Each product reads the main actor's factor before the speed.
void push_main_actor(s32 time_left) {
    // The caller has found time_left nonzero, so the count stops exactly at 0. Both coordinates
    // move by the speed as it stood before this frame's rise; the first frame, at speed 0,
    // therefore moves nothing.
    self->push_counter() = time_left - 1;
    const s16 factor_x = main_actor->push_factor_x();
    main_actor->fine_x() -= mul(factor_x, self->push_speed());
    const s16 factor_z = main_actor->push_factor_z();
    main_actor->fine_z() -= mul(factor_z, self->push_speed());
}

// Two phases share this sub-state and the counter tells them apart: while it is nonzero the main
// actor is pushed, and after that resident_80042728 is polled once a frame until it answers
// nonzero.
Answer push_and_poll() {
    constexpr Int reported{v0}, time_left{v0}, speed{v0};

    SECTION(0x8011EB0C) {
        time_left = self->push_counter();  // read once for the test and the count
        if (time_left != 0) {
            BLOCK(0x8011EB68, 22);
            push_main_actor(time_left);
            speed = self->push_speed();  // read once for the test and the rise
            if (speed < push_limit) {
                BLOCK(0x8011EBC0, 1);
                self->push_speed() = speed + push_speed_step;
            }
            return done();
        }
        BLOCK(0x8011EB0C, 2);
        CALL(resident_80042728(), 0x8011EB14, 2);
        if (!reported) return done();
        BLOCK(0x8011EB1C, 6);
        // Leaving the sub-state here keeps the call and the progress writes below to a single
        // frame.
        ++self->sub_state_05();
        CALL(resident_8005082C(0, 0, 0), 0x8011EB34, 13);
        scratch_1F800236 = 0;
        progress_800BF80F = 2;
        progress_800BF83A = code_602;
        progress_800BF839 = 1;
        progress_800BFA2B = true;
        return done();
    }
}

Answer contact_sequence_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int sub_state{v1}, answer{v0};
    constexpr int state_count = 5;

    ROUTINE(0x8011E988, 13) {
        frame.open();
        self = a0, s1 = main_actor;
        sub_state = self->sub_state_05();
        // Guards the table, which is indexed directly by the sub-state; a number of 5 or more does
        // nothing.
        if (sub_state >= state_count) goto finish;
        BLOCK(0x8011E9BC, 7);
        JUMP(sequence_table[sub_state])
        CASE(0x8011E9D8, 4) RUN(0x8011E9E8, 0x8011EA64, await_main_actor());
        CASE(0x8011EA6C, 16) {
            ++self->sub_state_05();
            record_800E8008->byte_64() = Byte64::value_1;
            record_800E8008->half_6E() = 128;
            record_800E8008->half_70() = -512;
            record_800E8008->half_6C() = 5 * half_801003F8;
            CALL(resident_8006CBA8(self->position()), 0x8011EAAC, 2);
        }
        CASE(0x8011EAB4, 4) {
            // Waits for the record that the step before filled in, and only then starts asking for
            // the turn. The request is repeated each frame until it is answered with nonzero.
            if (record_800E8008->byte_66() != Byte66::bits_0_and_1) goto finish;
            BLOCK(0x8011EAC4, 6);
            CALL(resident_80041438(main_actor, s16(main_actor->angle_140() + half_turn), value_256), 0x8011EADC, 2);
            if (!answer) goto finish;
            BLOCK(0x8011EAE4, 6);
            // Both must be set before the sub-state changes: push_and_poll takes a counter of 0
            // for a finished push and would go straight to polling.
            self->push_counter() = push_frames;
            self->push_speed() = 0;
            ++self->sub_state_05();
        }
        CASE(0x8011EAFC, 4) RUN(0x8011EB0C, 0x8011EBC0, push_and_poll());
        ALSO(0x8011EBC4);
        END_JUMP
    finish:
        JOIN(0x8011EBC4, 5);
        return frame.ret();
    }
}

Answer take_over_actor() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int main_state{v1};

    ROUTINE(0x8011EBD8, 8) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x8011EBF8, 0x8011EC24, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x8011EC2C, 4);
            self->main_state() = Life::running;
            self->kind_active_byte() = ActorFlag::bit_0x01;
            if (self->variant() == sequence_variant) {
                BLOCK(0x8011EC3C, 8);
                set_size_values(self, 64, 128, 200, 400);
            }
            JOIN(0x8011EC5C, 3);
            self->contact() = 0;
            CALL(resident_8004766C(self), 0x8011EC68, 2);
        }
        WHEN(Life::running) {
            BLOCK(0x8011EC70, 4);
            if (self->variant() == sequence_variant) {
                BLOCK(0x8011EC80, 2);
                CALL(contact_sequence(self), 0x8011EC88);
            }
            BLOCK(0x8011EC88, 2);
            CALL(resident_8007778C(self), 0x8011EC90, 2);
            // Cleared after the sequence has read it, so a contact counts for one frame and has to
            // be reported anew for the next.
            self->contact() = 0;
        }
        WHEN(Life::state_3) {
            BLOCK(0x8011EC98, 2);
            CALL(resident_8007A624(self), 0x8011ECA0);
        }
        BLOCK(0x8011ECA0, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_8011E988, contact_sequence_body());
BODY(stage_b, func_8011EBD8, take_over_actor());
