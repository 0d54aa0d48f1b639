// The pose-switch object: three parts in one of two poses. Its first activation switches the pose for good, which a
// progress bit remembers; while it is active it runs its activation sequence, and flag byte +0x2B at 3 starts a
// cooldown: it calls resident_8004ED94 and sets progress byte 0x800BF809 while the cooldown timer runs down.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/resources.h"

namespace stage_e::pose_switch {
namespace {

struct PoseSwitch : Actor {
    FIELD(u8, activation_step, 0x05)        // of the activation sequence
    FIELD(u8, activation_bit_number, 0x03)  // its bit of activation_bits
    FIELD(u16, cooldown_timer, 0x40)
    FIELD(u8, pose_selector, 0x5E)
};

/// Values of pose_selector: pose tables 0 and 1.
enum Pose : u8 { activated, not_activated };
enum CooldownSubState : u8 { cooldown_idle, cooldown_running, cooldown_ending };  // its sub-state in state 1

constexpr u8 kind_active_1 = 1, kind_active_2 = 2;  // in the kind/active byte

constexpr int part_count = 3, passed_value = 30,
              resource_slot = 30;    // passed_value: a2 of configure_parts, a1 of state_routine
constexpr int after_activation = 4;  // the sequence's first step once the object has been activated
constexpr int starts_cooldown = 3;   // in flag byte +0x2B
constexpr int cooldown_time = 30;
constexpr int activated_a0 = 98, not_activated_a0 = 97;  // for resident_8004ED94

constexpr Address pose_table_0 = 0x80137A1C;  // the activated pose

constexpr Routine configure_parts{0x8012C4F4};  // poses the three parts
constexpr Routine state_routine{0x8012C600};    // the eight-step activation sequence

constexpr Ref<PoseSwitch> self{s1};

Answer set_up() {
    constexpr Int failed{v0}, pose_a2{a2};

    SECTION(0x8012C918) {
        BLOCK(0x8012C918, 7);
        s0 = resource_ptr_table;
        CALL(resident_800519E0(self, part_count, resource_ptr_table[resource_slot], pose_table_0), 0x8012C934, 2);
        if (failed) return done();
        BLOCK(0x8012C93C, 9);
        self->resource() = resource_ptr_table[resource_slot + 1];
        if (progress_800BF873) {
            BLOCK(0x8012C960, 2);
            self->main_state() = Life::state_3;
            goto double_84_and_86;
        }
        BLOCK(0x8012C968, 7);
        if (activation_bits >> (self->activation_bit_number() & 31) & 1) {
            BLOCK(0x8012C984, 5);
            pose_a2 = self->pose_selector() = activated;
        } else {
            BLOCK(0x8012C998, 3);
            CALL(configure_parts(self, not_activated, passed_value), 0x8012C9A4, 4);
            pose_a2 = not_activated;
        }
        JOIN(0x8012C9B4, 2);
        CALL(resident_80077C40(self, resident_8001B7B0, pose_a2), 0x8012C9BC, 16);
        self->kind_active_byte() = kind_active_1;
        set_extents(self, 400, 800, 180, 180);
        self->flag_29() = 0;
        self->flag_byte() = 0;
        ++self->main_state();
        if (self->pose_selector() == activated) {
            BLOCK(0x8012C9FC, 3);
            self->activation_step() = after_activation;
        }
    double_84_and_86:
        // On the way to state 3 too, whatever +0x84 and +0x86 held.
        JOIN(0x8012CA08, 6);
        self->half_84() = self->half_84() << 1;
        self->half_86() = self->half_86() << 1;
        return done();
    }
}

/// Flag byte +0x2B at 3 starts the cooldown: resident_8004ED94 with 97 or 98 by the pose, and progress byte 0x800BF809
/// at 1 while the cooldown runs.
Answer run_cooldown() {
    constexpr Int sub_state{v1}, first_argument{a0};

    SECTION(0x8012CA48) {
        sub_state = self->sub_state();
        PASS(0x8012CA48, 2, sub_state != cooldown_running);
        PASS(0x8012CA50, 2, sub_state < cooldown_running);
        PASS(0x8012CA58, 2, sub_state < cooldown_idle);
        PASS(0x8012CA60, 2, sub_state > cooldown_running);
        SELECT(sub_state)
        WHEN(cooldown_idle, cooldown_ending) {
            if (sub_state == cooldown_ending) {
                BLOCK(0x8012CA68, 4);
                self->kind_active_byte() = kind_active_1;
                self->sub_state() = cooldown_idle;
                cooldown_flag = false;
            }
            JOIN(0x8012CA78, 4);
            if (self->flag_byte() == starts_cooldown) {
                BLOCK(0x8012CA88, 7);
                self->cooldown_timer() = cooldown_time;
                ++self->sub_state();
                first_argument = self->pose_selector() == activated ? activated_a0 : not_activated_a0;
                PASS(0x8012CAA4, 1, first_argument == activated_a0);
                JOIN(0x8012CAA8, 2);
                CALL(resident_8004ED94(first_argument, 65), 0x8012CAB0, 4);
                cooldown_flag = true;
            }
        }
        WHEN(cooldown_running) {
            IF (AT(0x8012CAC0, 7, --self->cooldown_timer() == 0)) {
                BLOCK(0x8012CADC, 4);
                self->kind_active_byte() = kind_active_2;
                ++self->sub_state();
            }
        }
        else return done();
        JOIN(0x8012CAEC, 1);
        return done();
    }
}

/// The object's behaviour routine.
Answer behave() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Int main_state{s0}, answer{v0};

    ROUTINE(0x8012C8C0, 9) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x8012C8E4, 0x8012C910, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) RUN(0x8012C918, 0x8012CA08, set_up());
        WHEN(Life::active) {
            BLOCK(0x8012CA20, 2);
            CALL(resident_8007778C(self), 0x8012CA28, 2);
            if (answer) {
                BLOCK(0x8012CA30, 2);
                CALL(resident_80076D68(self), 0x8012CA38, 4);
                RUN(0x8012CA48, 0x8012CAEC, run_cooldown());
                JOIN(0x8012CAF0, 2);
                CALL(state_routine(self, passed_value), 0x8012CAF8, 2);
                CALL(resident_800518FC(self), 0x8012CB00);
            }
            BLOCK(0x8012CB00, 3);
            self->flag_29() = 0;
            self->flag_byte() = 0;
        }
        WHEN(Life::state_3) {
            BLOCK(0x8012CB0C, 2);
            CALL(resident_8007A624(self), 0x8012CB14);
        }
        BLOCK(0x8012CB14, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::pose_switch

BODY(stage_e, func_8012C8C0, stage_e::pose_switch::behave());
