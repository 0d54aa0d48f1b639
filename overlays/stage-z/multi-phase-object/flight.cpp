// The multi-phase object's flight: it advances along a pitch chosen from two bits of the main actor until a hit,
// then either hands over to main state 4 or plays a rebound and falls until a resident test reports contact.
#include "game/stage-z/routines.h"
#include "game/stage_objects.h"
#include "overlays/stage-z/multi-phase-object/phase_steps.h"

namespace stage_z::phase_object {
namespace {

// Runs one step of the object per call, picked by step_06 through a jump table, with its state
// kept in the record between calls. The starting step sets pitch, flight mode and speed; the
// flight steps then move, run the contact tests and branch on collision_bits. A hit without bit
// 0x80 leads to the rebound, whose frames go on into the fall's movement code, so the two share
// one body. The fall ends by setting the main state back to active with a newly chosen action. Two
// outside bytes, object_gate_byte and progress_800BF841, are set on the way and settled when the
// rebound timer runs out.
enum Step : u8 { flight_start, raising_800BF841, flight, rebound_start, rebound_wait, fall, step_count };

// Indexed directly by step_06, so its entries have to follow the order of Step.
constexpr Table<Address> step_cases{0x80109BC4};
constexpr u8 main_bit_0x08 = 0x08, main_bit_0x01 = 0x01;  // in the main actor's byte +0x14A
constexpr u8 main_state_4_hit = 0x80;  // in collision_bits: a hit that switches the record to main state 4
constexpr int flight_entry = 3, flight_speed = 110, rebound_speed = 8, rebound_frames = 6;
// fine_y counts 65536 to a whole unit and the fall adds speed times 256, so the first three are in
// 1/256 units: -9728 starts at -38 units a frame, 512 adds 2 units a frame to that, and 0x3000
// caps it at 48.
constexpr int rebound_vertical_speed = -9728, fall_pull = 512, fall_cap = 0x3000, angle_58_step = 512;
constexpr int hit_call = 14, value_139 = 139, value_minus_40 = -40, hit_a0 = 2;
constexpr u8 byte_1EC_8 = 8, kind_active_3 = 3;  // byte_1EC_8 into main_actor +0x1EC

constexpr Ref<PhaseObject> self{s1};
// All three names stand for the register v0, so a result has to be used before the next call
// replaces it.
constexpr Int answer{v0}, sine{v0}, cosine{v0};
Call probe_at_80_plus_32() { return resident_8004954C(self, s16(u16(self->probe_height()) + 32), 0); }

Answer flight_rebound_and_fall_body() {
    constexpr Frame frame{40, 24, s0, s1, ra};
    constexpr Int step{v1}, v{v1}, byte_14A{v0}, mode{v0}, byte_9C3{v0};
    constexpr LocalRecord<ShortTriple> sp_16_values{16};
    constexpr Address epilogue_at = 0x80124FD0, fall_move = 0x80124E0C;

    ROUTINE(0x80124A64, 11) {
        frame.open();
        // self has to take a0 first, because the same register is then reloaded with the main
        // actor.
        self = a0, a0 = main_actor;
        // The bound protects the table read below: a step of 6 or more returns with nothing
        // changed.
        if ((step = self->step_06()) >= step_count) goto epilogue;
        BLOCK(0x80124A90, 7);
        JUMP(step_cases[step])
        CASE(0x80124AAC, 5) {
            // Bit 0x08 is tested first and wins when both bits are set; 0x01 counts only without
            // it, and with neither the pitch is 0.
            if ((byte_14A = main_actor->byte_14A()) & main_bit_0x08) {
                BLOCK(0x80124AC0, 4);
                self->pitch() = quarter_turn;
                self->flight_mode() = held_heading;
            } else {
                BLOCK(0x80124AD0, 3);
                if (byte_14A & main_bit_0x01) {
                    BLOCK(0x80124ADC, 4);
                    self->pitch() = half_turn;
                    self->flight_mode() = reversed_heading;
                } else {
                    BLOCK(0x80124AEC, 2);
                    self->pitch() = 0;
                    self->flight_mode() = 0;
                }
            }
            JOIN(0x80124AF4, 10);
            self->speed() = flight_speed;
            ++self->step_06();
            CALL(resident_80077C40(self, table_80142108, flight_entry), 0x80124B1C, 8);
            // The gate and byte_64 stay set through the flight and are dealt with again when the
            // rebound timer reaches zero.
            object_gate_byte = object_gate_2;
            record_800E8008->byte_64() = byte_1EC_8;
            CALL(resident_8006CBA8(self->position()), 0x80124B3C, 2);
        }
        CASE(0x80124B44, 8) {
            // This step happens once: it moves step_06 on and then runs straight into the flight
            // code below, so the object already moves in this frame.
            ++self->step_06();
            progress_800BF841 = 1;
            ENTRY(0x80124B5C, 2);
            CALL(resident_8006CBA8(self->position()), 0x80124B64, 5);
            self->angle_58() += angle_58_step;
            CALL(resident_sin(self->pitch()), 0x80124B78, 10);
            // With a sine of 4096, for example, 110 * 4096 << 4 equals 110 * 65536, which is 110
            // whole units of y in one frame.
            self->fine_y() += mul(sine, self->speed()) << 4;
            CALL(resident_cos(self->pitch()), 0x80124BA0, 21);
            move_horizontally(self, cosine);
            if (!(self->flight_mode() & held_heading)) {
                BLOCK(0x80124BF4, 2);
                // a0 and a1 are used as they stand after move_horizontally, so nothing that
                // changes them may come in between. With held_heading set the old heading is kept.
                CALL(resident_atan2(a0, a1), 0x80124BFC, 1);
                self->heading() = answer;
            }
            JOIN(0x80124C00, 2);
            CALL(resident_8004766C(self), 0x80124C08, 2);
            CALL(resident_80049760(self), 0x80124C10, 3);
            CALL(walk_contact_lists(self, 1), 0x80124C1C, 2);
            // A contact found by the list walk skips the tests below, so collision_bits reaches
            // the hit branch without being overwritten by them.
            if (answer) goto hit;
            BLOCK(0x80124C24, 4);
            if (self->flight_mode() == held_heading) {
                BLOCK(0x80124C34, 7);
                CALL(resident_80049250_over_span(self), 0x80124C50, 2);
                if (answer) {
                    BLOCK(0x80124C58, 1);
                    // The value 1 lacks bit 0x80, so a contact found by this test leads to the
                    // rebound and not to main state 4.
                    self->collision_bits() = 1;
                }
                JOIN(0x80124C5C, 7);
                CALL(probe_at_80_plus_32(), 0x80124C78, 2);
            } else {
                BLOCK(0x80124C80, 3);
                CALL(resident_800495AC(self, 0, 0), 0x80124C8C, 2);
                if (answer) {
                    BLOCK(0x80124C94, 1);
                    self->collision_bits() = 1;
                }
            }
            JOIN(0x80124C98, 1);
            JOIN(0x80124C9C, 3);
            // No bit set means the flight goes on: step_06 stays as it is and the next call moves
            // the object again.
            if (!self->collision_bits()) goto epilogue;
        hit:
            BLOCK(0x80124CA8, 5);
            if (self->collision_bits() & main_state_4_hit) {
                BLOCK(0x80124CBC, 5);
                // The sub-state, step and byte_07 are zeroed together with the change, so that the
                // new main state does not start from values left by the flight.
                self->main_state() = fixed_sequence;
                self->driver_sub_state() = 0;
                self->step_06() = 0;
                self->byte_07() = 0;
            } else {
                BLOCK(0x80124CD0, 4);
                CALL(resident_80074590(hit_call, 0, 0), 0x80124CE0, 7);
                sp_16_values->x() = self->heading();
                if (self->flight_mode() == held_heading) {
                    BLOCK(0x80124CFC, 2);
                    a2 = quarter_turn;
                } else {
                    BLOCK(0x80124D04, 1);
                    a2 = 0;
                }
                JOIN(0x80124D08, 5);
                sp_16_values->y() = a2;
                CALL(resident_80031470(hit_a0, self->position(), 0, sp_16_values), 0x80124D1C, 4);
                ++self->step_06();
            }
            JOIN(0x80124D2C, 4);
            CALL(resident_80074590(value_139, 0, value_minus_40), 0x80124D3C, 2);
        }
        CASE(0x80124D44, 13) {
            // The code below counts this down in the same frame, so the timer goes from 6 to 5 at
            // once and reaches 0 on the sixth rebound frame.
            self->rebound_timer() = rebound_frames;
            self->kind_active_byte() = kind_active_3;
            self->speed() = rebound_speed;
            ++self->step_06();
            // The flight mode and pitch change by the current flight mode.
            if (!((mode = self->flight_mode()) & held_heading)) {
                BLOCK(0x80124D78, 3);
                // Swaps the two horizontal directions: reversed with a half turn becomes 0 with
                // pitch 0, and 0 becomes reversed with a half turn. The object thus bounces back
                // the way it came, while a flight with held_heading keeps its mode and pitch.
                if (mode & reversed_heading) {
                    BLOCK(0x80124D84, 3);
                    self->flight_mode() = 0;
                    a2 = 0;
                } else {
                    BLOCK(0x80124D90, 3);
                    self->flight_mode() = reversed_heading;
                    a2 = half_turn;
                }
                JOIN(0x80124D9C, 1);
                self->pitch() = a2;
            }
            JOIN(0x80124DA0, 10);
            self->vertical_speed() = rebound_vertical_speed;
            self->vertical_pull() = fall_pull;
            ENTRY(0x80124DAC, 7);
            if (--self->rebound_timer() == 0) {
                BLOCK(0x80124DC8, 11);
                ++self->step_06();
                byte_9C3 = progress_800BF9C3;
                record_800E8008->byte_64() = 0;  // the main actor's byte +0x1EC
                // The gate is cleared when progress_800BF9C3 is 0 or has bit 0x80, and kept
                // otherwise: 0x00 and 0x81 clear it, 0x01 keeps it. progress_800BF841 is cleared
                // either way.
                if (!(byte_9C3 & 0x80)) {
                    BLOCK(0x80124DF4, 2);
                    if (byte_9C3) goto gate_kept;
                    BLOCK(0x80124DFC, 1);
                }
                JOIN(0x80124E00, 2);
                object_gate_byte = 0;
            gate_kept:
                JOIN(0x80124E08, 1);
                progress_800BF841 = 0;
            }
            // The rebound has no movement of its own; each of its frames, the first included, goes
            // on into the fall's code.
            return continue_at(fall_move);
        }
        // Both addresses lie inside the cases above, past their one-time setup, so a repeated step
        // can enter there without running that setup again.
        ALSO(0x80124B5C);
        ALSO(0x80124DAC);
        CASE(0x80124E0C, 5) {
            self->angle_58() += angle_58_step;
            CALL(resident_cos(self->pitch()), 0x80124E20, 21);
            move_horizontally(self, cosine);
            if (!(self->flight_mode() & held_heading)) {
                BLOCK(0x80124E74, 2);
                CALL(resident_atan2(a0, a1), 0x80124E7C, 1);
                self->heading() = answer;
            }
            JOIN(0x80124E80, 7);
            CALL(probe_at_80_plus_32(), 0x80124E9C, 13);
            v = self->vertical_speed();
            // The move uses the speed from before the pull is added. From -9728 with 512 a frame,
            // the nineteenth frame brings the speed to 0, after 38 + 36 + ... + 2 = 380 units of
            // travel.
            self->vertical_speed() = a2 = v + self->vertical_pull();
            self->fine_y() += v * 256;
            // While the new speed is still zero or negative the frame ends here, so the contact
            // test below cannot end the move during the rise.
            if (s16(a2) <= 0) goto epilogue;
            BLOCK(0x80124ED0, 2);
            if (s16(a2) > fall_cap) {
                BLOCK(0x80124ED8, 1);
                self->vertical_speed() = fall_cap;
            }
            JOIN(0x80124EDC, 2);
            RUN(0x80124EE4, 0x80124F7C, contact_test(self));
            BLOCK(0x80124F84, 4);
            if (!self->contact()) goto epilogue;
            BLOCK(0x80124F94, 3);
            self->main_state() = active;
            CALL(choose_next_action(self), 0x80124FA0, 8);
            // The chosen action becomes the sub-state, and the step is zeroed with it so that the
            // action begins at its first step.
            self->driver_sub_state() = answer;
            self->step_06() = 0;
            self->kind_active_byte() = ActorFlag::bit_0x01;
            self->angle_58() = 0;
            CALL(resident_80074590(contact_ending_call, 0, value_minus_20), 0x80124FC0, 4);
            CALL(resident_8003116C(ending_a0, self->position(), ending_a2), epilogue_at);
        }
        END_JUMP_WITH_WORD

    epilogue:
        BLOCK(epilogue_at, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::phase_object

BODY(stage_z, func_80124A64, stage_z::phase_object::flight_rebound_and_fall_body());
