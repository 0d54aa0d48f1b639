// The slide of a block that is pushed: a delay while the push bit is held, a slide that speeds up until a stop rule or
// a blocking ends it, and on every step the settling on the ground with the impact of a landing.
#include "game/compare_tree.h"
#include "game/stage_objects.h"
#include "overlays/stage-z/sliding-blocks/blocks.h"

using namespace sliding_blocks;

namespace {

enum SlidePhase : u8 { idle, armed, sliding };

/// Bits of slide_flags.
struct Slide {
    // The stop rules end the slide: 0x01 one that goes the negative way, 0x02 alone one that goes the positive way.
    enum : u8 { stop_rule_01 = 0x01, stop_rule_02 = 0x02, blocked = 0x08, push_bit = 0x80 };
};
constexpr u8 negative_slide = 0xA0;  // the high nibble of a slide in the negative direction

constexpr int push_delay = 20, sound_delay = 5, start_speed = 1536, start_acceleration = 128, top_speed = 5120;
constexpr int hard_speed = 4096, zone_limit_speed = 4096, probe_a2_less = 24;
constexpr int fall_step_up = 32, fall_limit = 4096, impact_fall = 256, impact_raise = 160;
constexpr int slide_sound = 129, impact_a0 = 13, impact_a2 = -100, impact_sound = 50;
constexpr int value_47 = 47, value_47_sound_a1 = -5, other_sound_a1 = -8;

constexpr Ref<BlockRecord> record{s1};
constexpr Int z0{s0}, answer{v0}, speed{v1}, F{v1};

/// Zones 2, 6 and 8 end a slide that leaves their range of z.
bool beyond_zone_limit(u8 zone, s16 z) {
    if (zone == 2) return z > 13700;
    if (zone == 6) return z < 6900;
    // One unsigned compare covers both ends of 6800 to 10700. At z 10700 the difference is 3900
    // and the slide goes on; 10701 gives 3901 and 6799 wraps to 65535, so both end it.
    if (zone == 8) return u16(z - 6800) >= 3901;
    return false;
}

// Hands the block over to its main state machine. The speed is left as it was, so a hit response
// that lets the block stand finds it nonzero and takes the sliding phase.
void hard_stop() {
    record->main_state() = Life::state_2;  // the breakable block's breaking state, the sliding block's re-arm
    record->slide_phase() = idle;
    record->byte_06() = 0;
    record->damage() = breaking_damage_value;
    record->kind_active_byte() = ActorFlag::flag_0x02;
}

// The phases lead into the settling at the end, so a block falls and lands whether it is idle,
// armed or sliding. One run moves the phase on by one step at most.
Answer slide_body() {
    constexpr Frame frame{48, 32, s0, s1, ra};
    constexpr LocalRecord<Position> impact_point{16};
    constexpr Int phase{v1}, zone{v1}, fall{v0}, timer{v0};

    ROUTINE(0x8012A634, 9) {
        frame.open();
        record = a0;
        phase = record->slide_phase();
        if (phase != armed) {
            RUN(0x8012A658, 0x8012A678, section::pass_short_tree_of_three(phase));
        }
        SELECT(phase)
        WHEN(idle) {
            BLOCK(0x8012A680, 5);
            if (!(record->slide_flags() & Slide::push_bit)) goto settle;
            BLOCK(0x8012A694, 6);
            record->phase_timer() = push_delay;
            record->byte_06() = 0;
            ++record->slide_phase();
        }
        WHEN(armed) {
            BLOCK(0x8012A6AC, 5);
            F = record->slide_flags();
            // One run without the push bit drops the phase to idle, and the next push starts again
            // from 20. The sliding block clears slide_flags after each run of its running state,
            // so there the bit has to be set anew every time.
            if (!(F & Slide::push_bit)) {
                BLOCK(0x8012A6F4, 3);
                record->slide_phase() = idle;
                goto settle;
            }
            JOIN(0x8012A6C0, 4);
            // The timer is tested before it is lowered: 20 armed runs take it from 20 to 0, and
            // the 21st starts the slide.
            if ((timer = record->phase_timer()) != 0) {
                BLOCK(0x8012A6D0, 2);
                record->phase_timer() = timer - 1;
                goto settle;
            }
            BLOCK(0x8012A6D8, 4);
            // The whole high nibble has to match: 0xA1 starts a negative slide, while 0x80 and
            // 0xB0 start a positive one. Speed and acceleration get the same sign, because the
            // speed cap is chosen by the sign of the acceleration.
            if ((F & 0xF0) == negative_slide) {
                BLOCK(0x8012A6E8, 3);
                record->speed() = -start_speed;
                record->slide_acceleration() = -start_acceleration;
                goto started;
            }
            BLOCK(0x8012A700, 6);
            record->speed() = start_speed;
            record->slide_acceleration() = start_acceleration;
        started:
            JOIN(0x8012A718, 6);
            // The push timer is used again, now to put off the slide sound until the fifth sliding
            // run.
            record->phase_timer() = sound_delay;
            record->slide_phase() = sliding;
        }
        WHEN(sliding) {
            BLOCK(0x8012A730, 5);
            speed = s16(record->speed() + record->slide_acceleration());
            record->speed() = speed;
            if (record->slide_acceleration() > 0) {
                BLOCK(0x8012A744, 2);
                // The first sliding run has speed 1536 + 128 = 1664 and the 28th reaches exactly
                // 5120. After that each sum of 5248 is cut back to 5120.
                if (speed > top_speed) {
                    BLOCK(0x8012A74C, 5);
                    record->speed() = top_speed;
                }
                goto timed;
            }
            BLOCK(0x8012A760, 1);
            JOIN(0x8012A764, 4);
            if (speed < -top_speed) record->speed() = -top_speed;
        timed:
            BLOCK(0x8012A774, 4);
            if ((timer = record->phase_timer()) != 0) {
                BLOCK(0x8012A784, 3);
                // Only the step from 1 to 0 makes the call. The timer then stays 0 and the outer
                // test skips it, so one slide sounds once.
                if ((record->phase_timer() = s16(timer - 1)) == 0) {
                    CALL(resident_80074590(slide_sound, 0, 0), 0x8012A790, 5);
                }
            }
            JOIN(0x8012A7A4, 4);
            F = record->slide_flags();
            if (F & (Slide::stop_rule_01 | Slide::stop_rule_02)) {
                BLOCK(0x8012A7B4, 2);
                // Bit 0x01 decides when both bits are set: flags 0x03 stop a slide at -1664 but
                // let one at 1664 go on. A stop zeroes the speed, so the test that follows skips
                // the move on the same run.
                if (record->speed() >= 0) {
                    BLOCK(0x8012A7BC, 2);
                    if (F & Slide::stop_rule_01) goto moving;
                } else {
                    BLOCK(0x8012A7C4, 2);
                    if (!(F & Slide::stop_rule_01)) goto moving;
                }
                BLOCK(0x8012A7CC, 1);
                record->speed() = 0;
                JOIN(0x8012A7D0, 1);
                record->slide_phase() = idle;
            }
        moving:
            JOIN(0x8012A7D4, 4);
            if (record->speed() == 0) goto settle;
            BLOCK(0x8012A7E4, 3);
            // The old z has to be taken before the two calls, and s0 keeps it across them. If z is
            // the same afterwards, the block counts as blocked, and the probe and the zone limits
            // are skipped.
            z0 = u16(record->z());
            CALL(resident_80041A1C(record, 1), 0x8012A7F0, 2);
            CALL(resident_8004766C(record), 0x8012A7F8, 5);
            if (record->z() == s16(z0)) {
                BLOCK(0x8012A80C, 3);
                record->slide_flags() = record->slide_flags() | Slide::blocked;
                goto blocking_test;
            }
            BLOCK(0x8012A818, 4);
            speed = record->speed();
            if (speed != 0) {
                BLOCK(0x8012A828, 2);
                if (speed > 0) {
                    a1 = record->half_extent();
                    goto probe;
                }
                JOIN(0x8012A830, 3);
                a1 = s16(-record->half_extent());
            probe:
                BLOCK(0x8012A83C, 4);
                a2 = s16(u16(record->extents(3)) - u16(record->extents(2)) - probe_a2_less);
                JOIN(0x8012A84C, 9);
                a0 = record;
                a3 = record->ground_reference();
                CALL(resident_80045CAC(), 0x8012A870, 4);
                // An answer of 1 shifted by 3 is 0x08, the blocked bit; an answer of 0 leaves the
                // flags as they were.
                record->slide_flags() = record->slide_flags() | (answer << 3);
            }
            JOIN(0x8012A880, 4);
            zone = record->zone();
            PASS(0x8012A890, 2, zone != 6);
            PASS(0x8012A898, 2, zone > 6);
            PASS(0x8012A8A0, 2, zone == 8);
            PASS(0x8012A8A8, 3, zone < 6);
            PASS(0x8012A8B4, 2, zone == 2);
            // The limit 13700 stands both here and in beyond_zone_limit, so a change has to be
            // made in both places.
            PASS(0x8012A8BC, 3, zone == 2 && record->z() > 13700);
            PASS(0x8012A8C8, 5, zone == 6);
            PASS(0x8012A8DC, 2, zone == 8);
            PASS(0x8012A8E4, 4, zone == 8 && beyond_zone_limit(8, record->z()));
            if (beyond_zone_limit(zone, record->z())) {
                BLOCK(0x8012A8F4, 2);
                // This speed equals hard_speed, so leaving the range of z always ends in the hard
                // stop, even for a block that was only at 1664.
                record->speed() = zone_limit_speed;
                record->slide_flags() = record->slide_flags() | Slide::blocked;
            }
        blocking_test:
            JOIN(0x8012A8FC, 4);
            if (!(record->slide_flags() & Slide::blocked)) goto settle;
            BLOCK(0x8012A90C, 1);
            speed = record->speed();
            JOIN(0x8012A910, 5);
            if (speed < 0) speed = -speed;
            JOIN(0x8012A924, 4);
            // The size of the speed counts, not its direction. From 1536 in steps of 128 the 20th
            // sliding run reaches 4096, which is a hard stop; a block stopped one run earlier, at
            // 3968, only goes idle and keeps its main state.
            if (speed >= hard_speed) {
                BLOCK(0x8012A934, 1);
                JOIN(0x8012A938, 3);
                JOIN(0x8012A944, 6);
                hard_stop();
                goto settle;
            }
            BLOCK(0x8012A95C, 1);
            record->slide_phase() = idle;
        }
    settle:
        JOIN(0x8012A960, 2);
        CALL(settle_block_on_ground(record), 0x8012A968, 5);
        // With neither bit set the block is in the air. The accumulator grows by 32 a run, up to
        // 4096 after 128 runs, and the landing work is left out.
        if (!(record->landing() & (Landing::on_ground | Landing::skip_settling))) {
            BLOCK(0x8012AA28, 9);
            fall = s16(record->fall_accumulator() + fall_step_up);
            record->fall_accumulator() = fall;
            if (fall >= fall_limit) {
                BLOCK(0x8012AA4C, 1);
                record->fall_accumulator() = fall_limit;
            }
            goto exit;
        }
        JOIN(0x8012A97C, 4);
        if ((fall = record->fall_accumulator()) != 0) {
            BLOCK(0x8012A98C, 2);
            // Eight falling runs make 256, the least that gives an impact; seven make 224 and land
            // without one. The accumulator is cleared in both cases.
            if (fall >= impact_fall) {
                BLOCK(0x8012A994, 12);
                impact_point->fine_x() = record->fine_x();
                impact_point->fine_y() = record->fine_y();
                impact_point->fine_z() = record->fine_z();
                impact_point->y() = u16(impact_point->y()) + impact_raise;
                CALL(resident_8003116C(impact_a0, word(impact_point), impact_a2), 0x8012A9C4, 4);
                if (record->byte_02() == value_47) {
                    BLOCK(0x8012A9D4, 4);
                    // The suppression works once: the byte is cleared and the sound skipped, but
                    // the impact call above has already been made.
                    if (record->impact_sound_suppression()) {
                        BLOCK(0x8012A9E4, 2);
                        record->impact_sound_suppression() = 0;
                        goto impact_done;
                    }
                    BLOCK(0x8012A9EC, 1);
                    a1 = value_47_sound_a1;
                } else {
                    a1 = other_sound_a1;
                }
                JOIN(0x8012A9F0, 2);
                a0 = impact_sound, a2 = 0;
                CALL(resident_80074590(), 0x8012A9F8);
            }
        impact_done:
            BLOCK(0x8012A9F8, 1);
            record->fall_accumulator() = 0;
        }
        JOIN(0x8012A9FC, 5);
        // This has to come before the call, which is given half_62 and the address of +0x58, the
        // offset that the hit response swings.
        if (record->landing() & Landing::skip_settling) {
            BLOCK(0x8012AA10, 1);
            record->half_62() = 0;
        }
        JOIN(0x8012AA14, 3);
        CALL(resident_8004139C(word(record) + 0x58, record->half_62(), 64), 0x8012AA20, 2);
    exit:
        BLOCK(0x8012AA50, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8012A634, slide_body());
