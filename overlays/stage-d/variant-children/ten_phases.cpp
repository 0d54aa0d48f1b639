// Variants 4 to 6: a child that takes its heading from the main actor's position and a table point and moves to
// ref_position, turns the main actor until its heading equals its own, makes a resident call on the main actor and then
// paired calls for 15 runs, moves in 32 runs to a table point, is placed at a second point, moves along y, and hands
// its runs to the swing and descent worker until the sequence progress byte reaches 2, when it becomes one of variants
// 7 to 9.
#include "game/stage_objects.h"
#include "overlays/stage-d/variant-children/child.h"

namespace stage_d::variant_children {
namespace {

constexpr Table<u32> phases{0x80109878};
constexpr u32 phase_count = 10;
constexpr Address first_points = 0x801488EC, second_points = 0x80148900;
constexpr u8 first_variant = 4, later_variant_step = 3;

constexpr int turn_step = 256, value_152 = 152, paired_call_runs = 15, flight_runs = 32, wait_runs = 20,
              y_move_runs = 15;
constexpr s16 second_y_speed_start = -12288, second_y_step = 768, angle_step = 256, y_move_step = 4;
constexpr int flight_end_a0 = 263, flight_end_a2 = -10, flight_end_call = 7;
constexpr u8 flight_end_bit = 0x80;

/// The record that resident_8003116C answers at the flight's end, whose +0x28 gets bit 0x80.
struct AnsweredRecord : Record {
    FIELD(u8, byte_28, 0x28)
};

constexpr Ref<Child> self{s0};
constexpr Ref<MainActor> main{s1};
constexpr Int phase{v1}, answer{v0}, block{s1}, dividend{v0}, divisor{v1}, vx{t0}, vy{t1}, vz{t2};

Address entry_of(Address table) { return table + 6 * u32(self->variant() - first_variant); }

void place_at_second_point() {
    ++self->phase_05();
    self->angle_5A() = 0;
    self->timer() = wait_runs;
    self->byte_01() = 0;
    const Address entry = entry_of(second_points);
    self->x() = at<u16>(entry);
    self->y() = at<u16>(entry + 2);
    self->z() = at<u16>(entry + 4);
}

/// One run of the flight: the angle +0x5A turns, and the second y speed changes by its step while the child moves.
void fly() {
    self->angle_5A() = (self->angle_5A() - angle_step) & 0xFFF;
    self->fine_x() += self->motion_x() << 8;
    self->fine_y() += self->vertical_speed() << 8;
    self->fine_z() += self->motion_z() << 8;
    block = self + 0x2C;
    const s16 second_speed = self->second_y_speed();
    self->second_y_speed() = s16(second_speed + self->speed_change());
    self->fine_y() += second_speed << 8;
}

Answer ten_phases_body() {
    constexpr Frame frame{40, 24, s0, ra, s1};

    ROUTINE(0x8011B738, 13) {
        frame.open();
        self = a0;
        self->byte_01() = 1;
        phase = self->phase_05();
        main = main_actor;
        if (u32(phase) >= phase_count) goto end;
        BLOCK(0x8011B76C, 7);
        JUMP(phases[phase])
        CASE(0x8011B788, 23) {  // the place: at ref_position, and phase 1 runs in the same run
            a3 = entry_of(first_points);
            self->x() = at<u16>(a3);
            a2 = s16(at<u16>(a3 + 4));
            a1 = self->x();
            self->z() = a2;  // in the call's delay slot
            CALL(resident_800782B0(main + 0x2C, a1, a2), 0x8011B7E4, 18);
            self->heading() = v0;
            ++self->phase_05();
            record_800E8008->byte_64() = 8;  // the main actor's byte +0x1EC
            a1 = ref_position->x();
            a2 = ref_position->y();
            a3 = ref_position->z();
            self->x() = a1;
            self->y() = a2;
            self->z() = a3;
            CALL(resident_8006CBA8(self->position()), 0x8011B82C);
        }
        CASE(0x8011B82C, 4) {
            CALL(resident_angle_approach(self->heading(), main->heading(), turn_step), 0x8011B83C, 6);
            main->heading() = v0;
            if (s16(v0) != self->heading()) goto end;
            BLOCK(0x8011B854, 3);
            ++self->phase_05();
            goto end;
        }
        CASE(0x8011B860, 4) {
            CALL(resident_80054DAC(main, value_152, 0), 0x8011B870, 4);
            self->timer() = paired_call_runs;
            ++self->phase_05();
            goto end;
        }
        CASE(0x8011B880, 7) {  // paired calls
            if (--self->timer() == 0) {
                BLOCK(0x8011B89C, 4);
                ++self->phase_05();
            }
            JOIN(0x8011B8AC, 5);
            CALL(resident_8004BD64(self, 0, main->word_DC(), main->word_D0(), 0), 0x8011B8C0, 2);
            CALL(resident_8006CBA8(self->position()), 0x8011B8C8, 2);
            goto end;
        }
        CASE(0x8011B8D0, 21) {  // the speeds that reach the first point in 32 runs; the flight begins in this run
            ++self->phase_05();
            a3 = entry_of(first_points);
            {
                const u16 target = at<u16>(a3);
                dividend = s16(target - self->x()) << 8;
            }
            divisor = flight_runs;
            RUN(0x8011B924, 0x8011B93C, checked_divide(dividend, divisor));
            JOIN(0x8011B940, 13);
            vx = quotient();
            self->timer() = flight_runs;
            divisor = s16(self->timer());
            a3 = entry_of(first_points);
            {
                const u16 target = at<u16>(a3 + 2);
                dividend = s16(target - self->y()) << 8;
            }
            RUN(0x8011B974, 0x8011B98C, checked_divide(dividend, divisor));
            JOIN(0x8011B990, 10);
            vy = quotient();
            a3 = entry_of(first_points);
            {
                const u16 target = at<u16>(a3 + 4);
                dividend = s16(target - self->z()) << 8;
            }
            RUN(0x8011B9B8, 0x8011B9D0, checked_divide(dividend, divisor));
            JOIN(0x8011B9D4, 39);
            vz = quotient();
            self->second_y_speed() = second_y_speed_start;
            self->speed_change() = second_y_step;
            self->motion_x() = vx;
            self->vertical_speed() = vy;
            self->motion_z() = vz;
            ENTRY(0x8011B9F4, 31);
            fly();
            CALL(resident_8006CBA8(block.as<Position>()), 0x8011BA70, 7);
            if (--self->timer() != 0) goto end;
            BLOCK(0x8011BA8C, 6);
            ++self->phase_05();
            CALL(resident_8003116C(flight_end_a0, block, flight_end_a2), 0x8011BAA4, 3);
            if (answer) {
                BLOCK(0x8011BAB0, 4);
                Ptr<AnsweredRecord> { u32(v0) } -> byte_28() |= flight_end_bit;
            }
            JOIN(0x8011BAC0, 3);
            CALL(resident_80074590(flight_end_call, 0, 0), 0x8011BACC, 2);
            goto end;
        }
        ALSO(0x8011B9F4);
        CASE(0x8011BAD4, 34) {
            place_at_second_point();
            goto end;
        }
        CASE(0x8011BB5C, 7) {
            self->byte_01() = 0;
            if (--self->timer() != 0) goto end;
            BLOCK(0x8011BB78, 3);
            self->timer() = y_move_runs;
            goto advance;
        }
        CASE(0x8011BB84, 8) {
            v0 = --self->timer();
            self->y() -= y_move_step;
            if (u16(v0) != 0) goto end;
            BLOCK(0x8011BBA4, 3);
            self->swing_phase() = 0;
            self->descent_step() = 0;
        advance:
            JOIN(0x8011BBB0, 1);
            JOIN(0x8011BBB4, 2);
            ++self->phase_05();
            goto end;
        }
        CASE(0x8011BBBC, 5) {
            if (!progress_800BF816) {
                BLOCK(0x8011BBD0, 3);
                self->byte_01() = 0;
                self->lifecycle_byte() = Life::final;
                goto end;
            }
            BLOCK(0x8011BBDC, 2);
            CALL(swing_and_descent(self), 0x8011BBE4, 5);
            if (sequence_progress != 2) goto end;
            BLOCK(0x8011BBF8, 4);
            self->angle_5A() = 0;
            self->variant() += later_variant_step;
        }
        END_JUMP_WITH_WORD
    end:
        JOIN(0x8011BC08, 2);
        CALL(resident_80077B5C(self), 0x8011BC10, 4);
        if (self->byte_01()) {
            BLOCK(0x8011BC20, 2);
            CALL(resident_80077E7C(self), 0x8011BC28);
        }
        BLOCK(0x8011BC28, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::variant_children

BODY(stage_d, func_8011B738, stage_d::variant_children::ten_phases_body());
