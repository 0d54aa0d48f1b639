// The actor's state 3: it hops in place until its count ends, then waits for the flag bit that a variant 4 actor
// raises and, once it is there, spawns a new actor through func_80121918, or waits for the bit that sub-state 1 of
// another actor raises.
#include "game/compare_tree.h"
#include "overlays/stage-d/walking-actor/walking_actor.h"

namespace stage_d::walking_actor {
namespace {

/// Sub-states of state 3.
enum : u8 { hop_in_place, wait_for_partner, spawn, wait_for_answer };

// Takes the parent record, the side as 0 or 1 and the outcome bits, in that order.
constexpr Routine spawn_slot_actor{0x80121918};
/// (actor): its walk along the direction vector, its rise or fall and, unless it is rising, its ground test.
constexpr Routine motion_step{0x80126AA8};
constexpr int value_271 = 271, value_271_a2 = -10, code_62 = 62, value_120 = 120;
// A negative speed rises. By this arithmetic a hop starts at -4096 and gains 512 a run, so the
// speed is 0 after 8 runs. The 9th run turns the air state from rising to falling, and the fall
// then gains speed until it is held at 8192.
constexpr s16 hop_speed = -4096, hop_acceleration = 512, speed_limit = 8192;

// The path depends on the variant. Variant 2 turns into variant 3 and alternates between hopping
// and waiting for a partner. Variant 4 goes from its last landing straight to wait_for_answer, and
// variant 5 ends there. The two sides meet through side_flag_bits: a variant 4 actor raises 0x02
// or 0x20, the waiting actor replies with 0x04 or 0x40, and the variant 4 actor ends once it sees
// that reply.
Answer state_3_worker() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<WalkingActor> self{s0};
    // s1 holds the constant 1 on the hop path and an address in await_answer. Both values are used
    // after a call, so they need a register that the callee preserves.
    constexpr Int one{s1}, area_number_address{s1}, sub_state{v1}, air{v1}, left{v0}, m{a1}, f{v0}, new_speed{v0};
    constexpr Int landing_one{a0}, variant{v1}, byte_2A{v1};

    ROUTINE(0x80126F9C, 9) {
        frame.open();
        self = a0;
        one = 1;
        sub_state = self->sub_state();
        if (sub_state == wait_for_partner) goto await_partner;
        RUN(0x80126FC0, 0x80126FEC, section::choose_tree<section::split_tree_of_four>(sub_state));
        SELECT(verdict())
        WHEN(hop_in_place) goto hop;
        WHEN(spawn) goto spawn_actor;
        WHEN(wait_for_answer) goto await_answer;
        else goto out;

    hop:  // hop in place, with the flight step of ramp_step done in place
        BLOCK(0x80126FF4, 2);
        CALL(resident_80077B5C(self), 0x80126FFC, 4);
        air = self->air_state();
        if (air == one) {
            BLOCK(0x8012700C, 2);
            if (self->vertical_speed() < 0) goto accelerate;
            BLOCK(0x80127014, 2);
            self->air_state() = air + 1;
        }
        JOIN(0x8012701C, 4);
        air = self->air_state();
        // One unsigned comparison lets through only rising (1) and falling (2). An air state of 0
        // wraps to 0xFFFFFFFF and 4 gives 3, so both skip the acceleration.
        if (u32(air - 1) >= 2) goto moved;
        BLOCK(0x8012702C, 1);
    accelerate:
        JOIN(0x80127030, 10);
        new_speed = self->vertical_speed();
        new_speed = s16(new_speed + self->vertical_acceleration());
        self->vertical_speed() = new_speed;
        if (s16(new_speed) <= speed_limit) goto moved;
        BLOCK(0x80127058, 1);
        self->vertical_speed() = speed_limit;
    moved:
        JOIN(0x8012705C, 2);
        CALL(motion_step(self), 0x80127064, 3);
        if (u16(v0) == 0) goto out;
        BLOCK(0x80127070, 13);
        landing_one = 1;
        // The next hop is set up before the count is tested. Even the last landing therefore
        // leaves the actor rising at full hop speed, ready for the moment sub-state 0 runs again.
        self->vertical_speed() = hop_speed;
        self->vertical_acceleration() = hop_acceleration;
        // The count goes down per landing, not per run. A count of 1 ends the hopping at this
        // landing, while a count of 0 would wrap to 65535 and keep it going.
        left = u16(self->count() - 1);
        self->direction_x() = 0;
        self->direction_z() = 0;
        self->air_state() = landing_one;
        self->count() = left;
        if (u16(left) != 0) goto out;
        BLOCK(0x801270A4, 4);
        variant = self->variant();
        if (variant == variant_2) {
            BLOCK(0x801270B4, 11);
            --self->parent_record()->counter_word();
            // As variant 3 the actor no longer enters this branch, so the parent's counter and the
            // progress bit are changed on its first pass only.
            ++self->variant();
            if (self->side_selector() == 0) {
                BLOCK(0x801270E0, 5);
                progress_800BF9F3 = progress_800BF9F3 | 0x02;
                goto sided;
            }
            BLOCK(0x801270F4, 5);
            progress_800BF9F3 = progress_800BF9F3 | 0x20;
        sided:
            JOIN(0x80127108, 6);
            // Bit 0 still tells the side, but the value is now nonzero on both: 0 becomes 2 and 1
            // becomes 3. From here on the side has to be read with & 1, as await_partner and
            // spawn_actor do.
            self->side_selector() = self->side_selector() | 2;
            goto count_again;
        }
        BLOCK(0x80127120, 2);
        if (variant == variant_4) {
            BLOCK(0x80127128, 4);
            if (self->side_selector() == 0) {
                BLOCK(0x80127138, 4);
                side_flag_bits = side_flag_bits | 0x02;
                goto raised;
            }
            BLOCK(0x80127148, 4);
            side_flag_bits = side_flag_bits | 0x20;
        raised:
            JOIN(0x80127158, 4);
            self->sub_state() = wait_for_answer;
            goto out;
        }
        BLOCK(0x80127168, 2);
        if (variant == variant_5) {
            BLOCK(0x80127170, 2);
            progress_800BFA47 = landing_one;
            goto end_life;
        }
    count_again:
        BLOCK(0x80127178, 2);
        CALL(resident_rand(), 0x80127180, 7);
        // Gives 1 to 64. The added 1 matters because the wait decrements before it tests, so a
        // start at 0 would wrap.
        self->count() = (v0 & 63) + 1;
        ++self->sub_state();
        goto out;

    await_partner:  // waits for the partner: the bit that a variant 4 actor of its side raises
        BLOCK(0x8012719C, 5);
        m = 2;
        if (self->side_selector() & 1) {
            BLOCK(0x801271B0, 1);
            m = 0x20;
        }
        JOIN(0x801271B4, 7);
        f = side_flag_bits;
        if ((f & m) != 0) {
            BLOCK(0x801271D0, 10);
            // The reply is derived from the bit that was found. Mask 0x02 gives 0x04 here and 0x08
            // in the progress byte; mask 0x20 gives 0x40 and 0x80.
            side_flag_bits = f | (m << 1);
            progress_800BF9F3 = progress_800BF9F3 | (m << 2);
            CALL(resident_8003116C(value_271, self + 0x2C, value_271_a2), 0x801271F8, 6);
            self->count() = 2;
            ++self->sub_state();
            goto out;
        }
        BLOCK(0x80127210, 5);
        // Reached only while the partner's bit is clear, so a partner takes precedence over the
        // countdown. The value 3 runs the countdown, 10 holds it unchanged up to the x limit, and
        // anything else ends the actor.
        byte_2A = main_actor->byte_2A();
        if (byte_2A == byte_2A_3) {
            BLOCK(0x80127248, 7);
            left = u16(self->count() - 1);
            self->count() = left;
            if (u16(left) != 0) goto out;
            BLOCK(0x80127264, 4);
            if (self->byte_01()) {
                BLOCK(0x80127274, 2);
                CALL(resident_rand(), 0x8012727C, 3);
                if (v0 & 1) {
                    BLOCK(0x80127288, 3);
                    CALL(resident_80074590(call_152, call_152_a1, 0), 0x80127294, 1);
                }
            }
            JOIN(0x80127298, 3);
            // One landing is enough to come back to the wait, which then draws a new random
            // length.
            self->count() = 1;
            self->sub_state() = hop_in_place;
            goto out;
        }
        BLOCK(0x80127224, 2);
        if (byte_2A == byte_2A_10) {
            BLOCK(0x8012722C, 5);
            if (ref_position->x() <= x_limit) goto out;
        }
        BLOCK(0x80127240, 2);
        goto end_life;

    spawn_actor:  // after two runs, it spawns a new actor
        BLOCK(0x801272A4, 7);
        left = u16(self->count() - 1);
        self->count() = left;
        if (u16(left) != 0) goto out;
        BLOCK(0x801272C0, 5);
        a0 = self->parent_record();  // the arguments are read in turn
        a1 = self->side_selector() & 1;
        a2 = self->outcome_bits();
        CALL(spawn_slot_actor(a0, a1, a2), 0x801272D4, 2);
        goto end_life;

    await_answer:  // waits for the answer: the bit that sub-state 1 of another actor raises, then ends
        BLOCK(0x801272DC, 4);
        area_number_address = area_number.address;
        m = 4;
        if (self->side_selector() != 0) {
            BLOCK(0x801272EC, 1);
            m = 0x40;
        }
        JOIN(0x801272F0, 7);
        if ((at<u8>(area_number_address + side_flag_bits_offset) & m) == 0) goto out;
        BLOCK(0x8012730C, 2);
        if (self->side_selector() != 0) {
            BLOCK(0x80127314, 2);
            CALL(resident_80040C00(code_62), 0x8012731C, 6);
            if (main_actor->half_17E() & MainStatus::bit_8000) {
                BLOCK(0x80127334, 4);
                if (at<u8>(area_number_address + offset_298) != 0) {
                    BLOCK(0x80127344, 3);
                    self->parent_record()->word_24() = value_120;
                }
            }
        }
        JOIN(0x80127350, 6);
        // Only this path gives up a place in the parent's counter as the actor ends. The other
        // endings jump past it to end_life; an actor that began as variant 2 was already
        // subtracted when it left its hops.
        --self->parent_record()->counter_word();
        JOIN(0x80127368, 1);
    end_life:
        JOIN(0x8012736C, 1);
        self->main_state() = Life::ended;  // the actor ends
    out:
        JOIN(0x80127370, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::walking_actor

BODY(stage_d, func_80126F9C, walking_actor::state_3_worker());
