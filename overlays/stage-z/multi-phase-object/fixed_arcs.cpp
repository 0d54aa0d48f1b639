// The multi-phase object's two fixed arcs: an arc in y with a fixed starting y speed and acceleration until the y speed
// turns positive, then a run to contact, after which the record goes back to the driver's active state.
#include "game/compare_tree.h"
#include "overlays/stage-z/multi-phase-object/phase_steps.h"

namespace stage_z::phase_object {
namespace {

enum Step : u8 { set_up, arc, run_to_contact };

constexpr u8 value_66 = 66;
constexpr int arc_y_speed_80124828 = -9728, arc_y_speed_80124FE4 = -8192, arc_acceleration = 512, angle_58_step = 512;
constexpr int speed_for_66 = 0x6C0, arc_speed = 0x800;
constexpr int value_139 = 139, value_minus_40 = -40;

constexpr Ref<PhaseObject> self{s0};
constexpr Int answer{v0};

/// Sub-states 1 and 2, the same in both arcs: the arc until the y speed turns positive, then the run to contact.
Answer arc_and_run_to_contact(Int step) {
    constexpr Int y_speed{a2}, speed{a3};

    SECTION(0) {
        if (step == arc) {
            BLOCK(0x00, 3);
            CALL(step_and_probe(self, 1), 0x0C, 14);
            self->angle_58() += angle_58_step;
            y_speed = self->y_speed();
            self->y_speed() = speed = y_speed + self->y_acceleration();
            self->fine_y() += y_speed * 256;
            if (s16(speed) > 0) {
                BLOCK(0x44, 5);
                ++self->sub_state();
            }
            return done();
        }
        BLOCK(0x58, 2);
        CALL(step_and_probe(self, 1), 0x60, 14);
        self->angle_58() += angle_58_step;
        y_speed = self->y_speed();
        self->y_speed() = speed = y_speed + self->y_acceleration();
        self->fine_y() += y_speed * 256;
        RUN(0x98, 0x130, contact_test(self));
        BLOCK(0x138, 4);
        if (!self->contact()) return done();
        BLOCK(0x148, 4);
        self->kind_active_byte() = ActorFlag::bit_0x01;
        self->main_state() = active;
        CALL(choose_next_action(self), 0x158, 7);
        self->state() = answer;
        self->sub_state() = 0;
        self->byte_07() = 0;
        CALL(resident_80074590(contact_ending_call, 0, value_minus_20), 0x174, 4);
        return leave_to_callee(resident_8003116C(ending_a0, self->position(), ending_a2), 0x184);
    }
}

/// The fixed arc at 0x80124828: its set-up turns it by resident_turn_direction; that at 0x80124FE4 takes bit 0 of the
/// main actor's +0x147.
Answer fixed_arc_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int step{v1};

    STORES(0x8012482C, 0x80124834, 0x80124878, 0x80124884, 0x8012488C, 0x8012489C, 0x801248B0, 0x801248B4, 0x801248F4,
           0x80124900, 0x80124910, 0x80124924, 0x8012494C, 0x80124958, 0x80124964, 0x80124994, 0x801249DC, 0x801249F0,
           0x801249F4, 0x801249FC, 0x80124A1C, 0x80124A24, 0x80124A34, 0x80124A38, 0x80124A40);
    ROUTINE(0x80124828, 8) {
        frame.open();
        self = a0;
        if ((step = self->sub_state()) != arc) {
            RUN(0x80124848, 0x8012486C, section::pass_tree_of_three(step));
            if (step == set_up) {
                BLOCK(0x80124874, 9);
                self->sub_state() = arc;
                self->y_speed() = arc_y_speed_80124828;
                self->y_acceleration() = arc_acceleration;
                // +0x2B times 16 is the target angle.
                CALL(resident_turn_direction(16 * self->target_angle_2B(), self->turn_from(), 0), 0x80124898, 5);
                self->sense() = answer;
                if (self->object_type_02() == value_66) {
                    BLOCK(0x801248AC, 2);
                    self->speed() = speed_for_66;
                } else {
                    BLOCK(0x801248B4, 1);
                    self->speed() = 0;
                }
                JOIN(0x801248B8, 4);
                CALL(resident_80074590(value_139, 0, value_minus_40), 0x801248C8, 2);
                goto epilogue;
            }
            if (step != run_to_contact) goto epilogue;
        }
        RUN(0x801248D0, 0x80124A44, arc_and_run_to_contact(step));

    epilogue:
        BLOCK(0x80124A54, 4);
        return frame.ret();
    }
}

/// The fixed arc at 0x80124FE4: its sense is bit 0 of the main actor's +0x147.
Answer fixed_arc_80124FE4_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int step{v1};

    STORES(0x80124FE8, 0x80124FF4, 0x80125038, 0x80125040, 0x80125044, 0x80125050, 0x8012505C, 0x80125084, 0x80125090,
           0x801250A0, 0x801250B4, 0x801250DC, 0x801250E8, 0x801250F4, 0x80125124, 0x8012516C, 0x80125180, 0x80125184,
           0x8012518C, 0x801251AC, 0x801251B4, 0x801251C4, 0x801251C8, 0x801251D0);
    ROUTINE(0x80124FE4, 9) {
        frame.open();
        self = a0;
        if ((step = self->sub_state()) != arc) {
            RUN(0x80125008, 0x80125030, section::pass_long_tree_of_three(step));
            if (step == set_up) {
                BLOCK(0x80125038, 10);
                self->y_speed() = arc_y_speed_80124FE4;
                self->sub_state() = arc;
                self->y_acceleration() = arc_acceleration;
                self->speed() = arc_speed;
                self->sense() = main_actor->byte_147() & 1;
                goto epilogue;
            }
            if (step != run_to_contact) goto epilogue;
        }
        RUN(0x80125060, 0x801251D4, arc_and_run_to_contact(step));

    epilogue:
        BLOCK(0x801251E4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::phase_object

BODY(stage_z, func_80124828, stage_z::phase_object::fixed_arc_body());
BODY(stage_z, func_80124FE4, stage_z::phase_object::fixed_arc_80124FE4_body());
