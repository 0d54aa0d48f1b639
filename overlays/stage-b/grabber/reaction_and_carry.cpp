// The grabber's reference-point test, reaction set-up and aim, its carry of the main actor and its press counter.
#include "overlays/stage-b/grabber/grabber.h"

namespace stage_b::grabber {
namespace {

constexpr int band_less = 240, band_more = 1000, test_radius = 1280, near_radius = 640;
constexpr int offset_100 = 100, offset_230 = 230, pitch_rate = 32;
constexpr int hold_height = 220, arrival_radius = 50, presses_to_free = 3;

constexpr Frame four_saved{32, 16, s0, s1, s2, ra};

/// Turns target_heading by half a turn when resident_turn_direction says so. Runs on the answer of resident_atan2.
Answer turn_target_heading(Ref<Grabber> self) {
    constexpr Int atan2_answer{v0}, turn_answer{v0};

    SECTION(0x8012E96C) {
        CALL(resident_turn_direction(s16(-atan2_answer), self->target_heading(), 0), 0x8012E96C, 2);
        if (turn_answer) {
            BLOCK(0x8012E974, 5);
            self->target_heading() = (self->target_heading() + half_turn) & angle_mask;
        }
        return done();
    }
}

Call sum_of_squares_and_atan2(Ptr<Grabber> self, Int d) {
    const s16 dx = ref_position->x() - self->x(), dz = ref_position->z() - self->z();
    d = sum_of_squares(dx, dz);
    return resident_atan2(dz, dx);
}

/// Without the force flag a random draw must agree too: 7 chances in 16 within 640, 13 beyond.
Answer reference_point_test() {
    constexpr Ref<Grabber> self{s0};
    constexpr Int limit{s0}, d{s1}, force_flag{s2};

    ROUTINE(0x8012E87C, 11) {
        four_saved.open();
        self = a0;
        force_flag = a1;
        if (main_actor_has_bits_8200()) return four_saved.ret(false);
        BLOCK(0x8012E8A8, 22);
        if (!zone_in_window(self) || !is_between(s16(ref_position->y() - self->y()), -band_less, band_more)) {
            return four_saved.ret(false);
        }
        BLOCK(0x8012E900, 21);
        CALL(sum_of_squares_and_atan2(self, d), 0x8012E954, 6);
        RUN(0x8012E96C, 0x8012E974, turn_target_heading(self));
        JOIN(0x8012E988, 14);
        if (d > test_radius * test_radius) return four_saved.ret(false);
        if (force_flag) return four_saved.ret(true);
        limit = d <= near_radius * near_radius ? 6 : 12;
        CALL(resident_rand(), 0x8012E9C0, 11);
        return four_saved.ret((v0 & 15) <= limit);
    }
}

Answer take_alternative_path(Ref<Grabber> self) {
    SECTION(0x8012EA4C) {
        CALL(routine::start_sequence(self, SequenceIndex::sequence_7, 4), 0x8012EA4C, 7);
        if (!main_actor_has_bits_8200()) self->pitch_offset_selector() = 1;
        JOIN(0x8012EA68, 6);
        self->rate() = 0;
        CALL(routine::set_ranges(self, unchanged, unchanged, extra_range_90), 0x8012EA80, 2);
        return done();
    }
}

/// Picks one of two settings: for the enlarged variant whose y + 100 is less than ref_position's y - 130, when bit 0 of
/// resident_rand is set, the alternative path, which sets the pitch offset selector unless main_actor +0x17E has a bit
/// of 0x8200; otherwise the usual path, sequence 9 with a pitch rate toward the target pitch.
Answer set_up_reaction() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Grabber> self{s0};

    ROUTINE(0x8012E9EC, 14) {
        frame.open();
        self = a0;
        if (is_enlarged(self) && self->y() + offset_230 < ref_position->y()) {
            CALL(resident_rand(), 0x8012EA34, 6);
            if (v0 & 1) {
                RUN(0x8012EA4C, 0x8012EA80, take_alternative_path(self));
                goto call_144;
            }
        }
        CALL(routine::start_sequence(self, SequenceIndex::sequence_9, 4), 0x8012EA94, 12);
        {
            const s16 pitch = self->pitch(), target = self->target_pitch();
            self->rate() = pitch < target ? pitch_rate : pitch > target ? -pitch_rate : 0;
        }
    call_144:
        CALL(resident_80074590(CallCode::id_144, 0, 0), 0x8012EADC, 2);
        CALL(routine::aim(self), 0x8012EAE4, 4);
        return frame.ret();
    }
}

/// Aims at ref_position: the target pitch, the direction and the distance at +0x40. The horizontal part counts only
/// when resident_turn_direction answers nonzero for the heading and the target heading.
Answer aim() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<Grabber> self{s1};
    constexpr Var<s16> dx{s0}, dz{s2};
    constexpr Int q{s0}, h{s2}, y{s3}, turn_answer{v0};  // y: dy - 100, then dy or dy - 230

    ROUTINE(0x8012EC48, 28) {
        frame.open();
        self = a0;
        y = u16(ref_position->y()) - u16(self->y()) - offset_100;
        dz = ref_position->z() - self->z();
        dx = ref_position->x() - self->x();
        CALL(resident_atan2(dz, dx), 0x8012ECB8, 6);
        RUN(0x8012ECD0, 0x8012ECD8, turn_target_heading(self));
        CALL(resident_turn_direction(self->heading(), self->target_heading(), 1), 0x8012ECFC, 10);
        if (turn_answer) {
            q = sum_of_squares(dx, dz);
            CALL(resident_isqrt(q), 0x8012ED24, 2);
            h = v0;
        } else {
            q = h = 0;
        }
        BLOCK(0x8012ED34, 6);
        CALL(resident_isqrt(mul(s16(y), s16(y)) + q), 0x8012ED4C, 12);
        self->countdown() = v0;
        y += offset_100 - (self->pitch_offset_selector() == 0 ? 0 : offset_230);
        CALL(resident_atan2(s16(y), s16(h)), 0x8012ED7C, 4);
        self->target_pitch() = v0;
        RUN(0x8012ED8C, 0x8012EDD0, set_direction(self, self->target_heading()));
        JOIN(0x8012EDE4, 7);
        return frame.ret(true);
    }
}

/// How far from the grabber along its heading the hold point lies, by main_actor +0x147 and the side byte.
s16 hold_offset(Ptr<Grabber> self) {
    if (main_actor->byte_147()) return self->side() ? 0 : 64;
    return self->side() ? 64 : -32;
}

/// Takes one axis' share of a step of 16 units. `gap` is used up.
Answer close_gap(Cell<s32> coordinate, Int gap, Int distance) {
    SECTION(0x8012EF70) {
        gap <<= 20;
        RUN(0x8012EF70, 0x8012EF88, checked_divide(gap, distance));
        JOIN(0x8012EF8C, 5);
        coordinate += quotient();
        return done();
    }
}

/// Moves the main actor by a direction component times the speed: the component is read first, then the speed.
void carry_along(Ptr<Grabber> self, Cell<s16> component, Cell<s32> coordinate) {
    const s16 along = component;
    const s16 speed = self->speed();
    coordinate += mul(along, speed);
}

/// Moves the main actor by the grabber's step and pulls it toward the hold point. Answers whether it has arrived.
Answer carry_main_actor() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<Grabber> self{s4};
    constexpr Int k{s0}, dx{s2}, dy{s3}, dz{s0}, s{a0}, d{v0};

    ROUTINE(0x8012EE00, 44) {
        frame.open();
        self = a0;
        s1 = main_actor;
        k = hold_offset(self) << 16;
        carry_along(self, self->direction_x(), main_actor->fine_x());
        carry_along(self, self->direction_y(), main_actor->fine_y());
        carry_along(self, self->direction_z(), main_actor->fine_z());
        CALL(resident_cos(self->heading()), 0x8012EEC8, 14);
        k >>= 16;
        {
            // the grabber's coordinate is read before the main actor's
            const s16 x = self->x();
            const s32 hold_x = x - fixed_mul(v0, k);
            dx = hold_x - main_actor->x();
            const s16 y = self->y();
            dy = y - main_actor->y() + hold_height;
        }
        CALL(resident_sin(self->heading()), 0x8012EF00, 24);
        {
            const s16 z = self->z();
            const s32 hold_z = z + fixed_mul(v0, k);
            dz = hold_z - main_actor->z();
        }
        s = sum_of_squares(dx, dy, dz);
        if (s < arrival_radius * arrival_radius) {
            CALL(routine::place_main_actor(self), 0x8012F030, 9);
            return frame.ret(true);
        }
        CALL(resident_isqrt(s), 0x8012EF60, 4);
        RUN(0x8012EF70, 0x8012EF8C, close_gap(main_actor->fine_x(), dx, d));
        RUN(0x8012EFA0, 0x8012EFBC, close_gap(main_actor->fine_y(), dy, d));
        RUN(0x8012EFD0, 0x8012EFEC, close_gap(main_actor->fine_z(), dz, d));
        JOIN(0x8012F000, 12);
        return frame.ret(false);
    }
}

Answer place_main_actor() {
    constexpr Ref<Grabber> self{s2};
    constexpr Var<s16> d{s1};

    ROUTINE(0x8012F56C, 22) {
        four_saved.open();
        self = a0;
        ENTRY(0x8012F5B4, 4);
        d = hold_offset(self);
        CALL(resident_cos(self->heading()), 0x8012F5C4, 16);
        s0 = main_actor;
        main_actor->x() = self->x() - fixed_mul(v0, d);
        main_actor->y() = self->y() + hold_height;
        CALL(resident_sin(self->heading()), 0x8012F604, 12);
        main_actor->z() = self->z() + fixed_mul(v0, d);
        return four_saved.ret();
    }
}

/// Answers whether three presses have been counted.
Answer count_presses() {
    constexpr Ref<Grabber> self{a0};

    ROUTINE(0x8012F634, 20) {
        if (pad_buttons & (button_mask_172 | button_mask_174 | Pad::buttons_00F0)) ++self->counter();
        return ret(self->counter() >= presses_to_free);
    }
}

}  // namespace
}  // namespace stage_b::grabber

BODY(stage_b, func_8012E87C, grabber::reference_point_test());
BODY(stage_b, func_8012E9EC, grabber::set_up_reaction());
BODY(stage_b, func_8012EC48, grabber::aim());
BODY(stage_b, func_8012EE00, grabber::carry_main_actor());
BODY(stage_b, func_8012F56C, grabber::place_main_actor());
BODY(stage_b, func_8012F634, grabber::count_presses());
