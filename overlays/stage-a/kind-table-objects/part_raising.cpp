// The part-raising sequence of phase 0, with its effect bursts, after which the object turns to the trigger of phase 1.
#include "game/maths.h"
#include "overlays/stage-a/kind-table-objects/kind_table_object.h"

using namespace kind_table_objects;

namespace {

struct PartRaisingObject : KindTableObject {
    FIELD(s16, burst_countdown, 0x40)
    FIELD(s16, raise_speed, 0x4E)
};

/// The height rule of a burst: rule 0 takes the whole random lift r off y, rule 1 moves the burst point by r along the
/// side angle and takes only r >> 4 off y.
enum HeightRule { rule_0, rule_1 };

constexpr int last_step = 4, burst_count = 5, speed_growth = 2, held_value = -1024, value_24 = 24;
constexpr int rule_0_interval = 8, rule_1_interval = 4;

constexpr Routine effect_burst_routine{0x8011ECE4};

/// One effect burst: four passes of two calls, at a random distance ahead of and behind the object.
Answer effect_burst() {
    constexpr int passes = 4, least_distance = 200, ahead_argument = -30, behind_argument = -10;
    constexpr Frame frame{72, 32, s4, s7, ra, s6, s5, s3, s2, s1, s0};
    constexpr LocalRecord<Position> burst_point{16};
    constexpr Ref<KindTableObject> self{s4};
    constexpr Int rule{s7}, pass{s6}, behind{s3}, random{v0}, factor{v0}, y{v0};
    constexpr Var<s16> side_angle{s5};
    constexpr Int distance{s0}, distance_x{s1}, distance_z{s0}, lift{s1}, signed_lift{s0}, side_x{s2}, argument{s0};
    constexpr Int product{a3};  // each product before its shift, which the next call finds

    STORES(0x8011ECE8, 0x8011ECF0, 0x8011ECF8, 0x8011ECFC, 0x8011ED00, 0x8011ED04, 0x8011ED08, 0x8011ED0C, 0x8011ED10,
           0x8011ED8C, 0x8011EDA0, 0x8011EDE8, 0x8011EDFC, 0x8011EE0C);
    ROUTINE(0x8011ECE4, 18) {
        frame.open();
        self = a0;
        rule = a1;
        side_angle = self->heading() + quarter_turn;
        pass = 0;
        do {
            behind = 0;
            do {
                JOIN(0x8011ED2C, 2);
                CALL(resident_rand(), 0x8011ED34, 4);
                distance = least_distance + (random & 63);
                if (behind) {
                    BLOCK(0x8011ED44, 1);
                    distance = -distance;
                }
                JOIN(0x8011ED48, 3);
                distance <<= 16;  // the distance waits in the upper half over the call, and comes back signed
                CALL(resident_cos(self->heading()), 0x8011ED54, 6);
                distance >>= 16;
                product = mul(factor, distance);
                distance_x = product >> 12;
                CALL(resident_sin(self->heading()), 0x8011ED6C, 5);
                factor = -factor;
                product = mul(factor, distance);
                distance_z = product >> 12;
                CALL(resident_rand(), 0x8011ED80, 9);
                burst_point->x() = self->x() + distance_x;
                lift = random & 511;
                burst_point->z() = self->z() + distance_z;
                if (rule == rule_0) {
                    BLOCK(0x8011EDA4, 3);
                    y = self->y() - lift;
                } else {
                    BLOCK(0x8011EDB0, 2);
                    CALL(resident_cos(side_angle), 0x8011EDB8, 7);
                    lift <<= 16;  // kept in the upper half, and a signed copy multiplies
                    signed_lift = lift >> 16;
                    product = mul(factor, signed_lift);
                    side_x = product >> 12;
                    CALL(resident_sin(side_angle), 0x8011EDD4, 14);
                    burst_point->x() -= side_x;
                    factor = -factor;
                    product = mul(factor, signed_lift);
                    burst_point->z() -= product >> 12;
                    y = self->y() - (lift >> 20);
                }
                JOIN(0x8011EE0C, 3);
                burst_point->y() = y;
                argument = behind ? behind_argument : ahead_argument;
                PASS(0x8011EE18, 1, behind);
                JOIN(0x8011EE1C, 5);
                CALL(resident_800312D4(0, burst_point, argument), 0x8011EE30, 4);
            } while (++behind < 2);
            BLOCK(0x8011EE40, 4);
        } while (++pass < passes);
        BLOCK(0x8011EE50, 11);
        return frame.ret();
    }
}

Answer part_raising_sequence() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Table<u32> steps{0x80109C74};
    constexpr Ref<PartRaisingObject> self{s0};
    constexpr Int step{v1}, speed{v1}, next_step{v0};
    constexpr Ref<Part> first_part{a0}, raised{v1};

    STORES(0x8011EE80, 0x8011EE88, 0x8011EEDC, 0x8011EF0C, 0x8011EF24, 0x8011EF34, 0x8011EF44, 0x8011EF6C, 0x8011EF78,
           0x8011EFB0, 0x8011EFD0, 0x8011EFE4, 0x8011F004, 0x8011F00C, 0x8011F014, 0x8011F018, 0x8011F01C);
    ROUTINE(0x8011EE7C, 9) {
        frame.open();
        self = a0;
        step = self->step_byte_05();
        v0 = case_tables_page;
        if (step > last_step) goto finish;
        BLOCK(0x8011EEA0, 7);
        JUMP(steps[step], v0)
        CASE(0x8011EEBC, 6) {  // waits for bit 0x80 of 0x800BFA44
            // The tested bit stays in v0 and the count, readied in the delay slot, in v1.
            v0 = progress_800BFA44 & raising_start_bit, v1 = burst_count;
            if (!v0) goto finish;
            BLOCK(0x8011EED4, 3);
            next_step = self->step_byte_05() + 1;
            self->burst_countdown() = v1;
            goto store_step;
        }
        CASE(0x8011EEE0, 6) {                                  // bursts with rule 0
            v0 = pacing_counter % rule_0_interval, a0 = self;  // both stay
            if (v0) goto finish;
            BLOCK(0x8011EEF8, 2);
            CALL(effect_burst_routine(self, rule_0), 0x8011EF00, 7);
            if (--self->burst_countdown() > 0) goto finish;
            BLOCK(0x8011EF1C, 3);
            next_step = self->step_byte_05() + 1;
            self->raise_speed() = 0;
            goto store_step;
        }
        CASE(0x8011EF28, 15) {  // raises the first part
            speed = self->raise_speed() + speed_growth;
            first_part = self->part(0);  // read before the speed is stored
            self->raise_speed() = speed;
            first_part->half_08() = u16(first_part->half_08()) - speed;
            raised = self->part(0);  // again, and kept for the last store
            a0 = self;
            if (raised->half_08() > held_value) {
                v0 = false;  // the game's comparison
                goto finish;
            }
            BLOCK(0x8011EF64, 6);
            raised->half_08() = held_value;
            self->burst_countdown() = burst_count;
            CALL(effect_burst_routine(self, rule_1), 0x8011EF7C, 2);
        }
        CASE(0x8011EF84, 6) {                                  // bursts with rule 1
            v0 = pacing_counter % rule_1_interval, a0 = self;  // both stay
            if (v0) goto finish;
            BLOCK(0x8011EF9C, 2);
            CALL(effect_burst_routine(self, rule_1), 0x8011EFA4, 7);
            {
                const bool more = --self->burst_countdown() > 0;
                v0 = progress_page;  // readied in the delay slot
                if (more) goto finish;
            }
            BLOCK(0x8011EFC0, 5);
            // The flags' base and the new flags stay in v0 and v1.
            v0 = area_number.address;
            v1 = progress_800BFA44 | raising_end_bit;
            progress_800BFA44 = v1;
        }
        CASE(0x8011EFE8, 5) {  // waits for object_gate_byte to be 0
            v0 = object_gate_byte;
            if (v0) goto finish;
            BLOCK(0x8011EFFC, 9);
            self->part(0)->word_40() = 0;
            self->phase() = trigger_phase;
            self->step_byte_05() = 0;
            self->byte_02() = value_24;
            self->part_count() = 0;
            goto finish;
        }
        END_JUMP_WITH_WORD
        JOIN(0x8011EFD4, 1);
        next_step = self->step_byte_05() + 1;
    store_step:  // the steps that come here read the step before their own stores
        JOIN(0x8011EFD8, 4);
        self->step_byte_05() = next_step;
    finish:
        JOIN(0x8011F020, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8011ECE4, effect_burst());
BODY(stage_a, func_8011EE7C, part_raising_sequence());
