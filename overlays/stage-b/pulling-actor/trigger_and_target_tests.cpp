// The pulling actor's trigger test, its aiming, its front offset and its target test and picker. Stage E holds the
// last four alike.
#include "overlays/stage-b/pulling-actor/pulling_actor.h"

namespace stage_b::pulling_actor {
namespace {

/// The square of a distance in the ground plane, from differences that count by their low halves.
s32 square_of(s32 dx, s32 dz) { return sum_of_squares(s16(dx), s16(dz)); }

// ---- the main actor ----

/// The four gates on the main actor and the flags, in this order.
bool main_actor_gates_pass() {
    constexpr s32 bits_0x8200 = 0x8200;
    constexpr u8 bit_0x02 = 0x02;

    return !(main_actor->half_17E() & bits_0x8200) && !progress_800BF80D && !main_actor->byte_164()
           && !(main_actor->flags() & bit_0x02);
}

/// The gate on S, the scratchpad byte at 0x1F800207: instance 2 passes where S is 10 to 12; the others where S is 5,
/// and where S is 1 while the main actor's y is below the limit.
bool gate_on_s_passes(Ptr<PullingActor> self) {
    constexpr int y_limit = -8649;

    const bool instance_2 = self->instance_byte() == 2;
    const u8 s = scratch_1F800207;
    if (instance_2) return is_between(s, 10, 12);
    return s == 1 ? main_actor->y() < y_limit : s == 5;
}

/// Answers whether the gates pass and ref_position lies within reach of the actor, or with a nonzero a1 of its front
/// point taken at twice the front offset.
Answer trigger_test() {
    constexpr int own_range = 736, front_range = 640;
    constexpr Ref<PullingActor> self{a3};
    constexpr Int from_front_point{a1}, triggered{v0};

    ROUTINE(0x80128BEC, 22) {
        self = a0;
        IF (!main_actor_gates_pass(), OR(0x80128C48, 14, !gate_on_s_passes(self))) {
            BLOCK(0x80128D00, 2);
            return ret(false);
        }
        BLOCK(0x80128C98, 2);
        a0 = scratchpad;
        if (from_front_point) {
            BLOCK(0x80128D08, 28);
            {
                const Ptr<Part> part_3 = self->part_3();
                const s32 dx = part_3->x() + 2 * self->front_offset()->x() - ref_position->x();
                const s32 dz = part_3->z() + 2 * self->front_offset()->z() - ref_position->z();
                triggered = false;
                if (square_of(dx, dz) > front_range * front_range) goto finish;
            }
            BLOCK(0x80128D78, 1);
            triggered = true;
        } else {
            BLOCK(0x80128CA0, 24);
            const s32 dx = ref_position->x() - self->x();
            triggered = square_of(dx, ref_position->z() - self->z()) <= own_range * own_range;
        }
    finish:
        JOIN(0x80128D7C, 2);
        return ret();
    }
}

// ---- aiming ----

struct Aiming {
    Table<u8> motion_numbers;  // by bucket
    Routine begin_motion, set_front_offset;
};

/// The bucket 0-4 of an elevation: 512-unit bands from 256 on, with 1792 to 2816 in bucket 4 and the rest in 0.
s32 bucket_of(s32 elevation) {
    constexpr int last_angle = 3 * quarter_turn, last_band = half_turn + eighth_turn / 2;

    const s32 angle = (word(elevation) + eighth_turn / 2) & angle_mask;
    return angle > last_angle ? 0 : min(angle, last_band) / eighth_turn;
}

/// Starts the bucket's motion and sets its front offset when the elevation's bucket differs from the offset index.
/// Answers whether it applied a new bucket.
Answer take_aim(Aiming kind) {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Ref<PullingActor> self{s3};
    constexpr Var<s16> dx{s1}, dz{s0}, d{s2};
    constexpr Int dy{s4}, k{s0}, r{v0}, changed{v0};  // d: the distance; k: the bucket

    ROUTINE(0x80128D84, 34) {
        frame.open();
        self = a0;
        {
            const Ptr<Actor> aim_point = a1 == the_main_actor ? Ptr<Actor>(main_actor) : Ptr<Actor>(self->target());
            dx = self->x() - aim_point->x();
            dz = self->z() - aim_point->z();
            dy = u16(self->y()) - u16(aim_point->y());
        }
        CALL(resident_isqrt(square_of(dx, dz)), 0x80128E14, 5);
        d = v0;
        CALL(resident_atan2(dz, dx), 0x80128E28, 5);
        CALL(resident_turn_direction(self->heading(), -word(v0) & angle_mask, 1), 0x80128E3C, 7);
        CALL(resident_atan2(s16(dy), s16(r ? -d : +d)), 0x80128E58, 13);
        k = bucket_of(v0);
        changed = false;
        if (k != self->offset_index()) {
            BLOCK(0x80128E90, 7);
            CALL(kind.begin_motion(self, kind.motion_numbers[k], 8, value_slot), 0x80128EAC, 4);
            CALL(kind.set_front_offset(self, k), 0x80128EBC, 3);
            changed = true;
        }
        JOIN(0x80128EC8, 9);
        return frame.ret();
    }
}

/// An entry of the offset table, by the offset index.
struct OffsetEntry : Record {
    static constexpr u32 size = 4;
    FIELD(s16, radius, 0)
    FIELD(s16, height, 2)
};

Answer set_front_offset(Array<OffsetEntry> entries) {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<PullingActor> self{s0};
    constexpr Int n{s1};  // the entry number

    ROUTINE(0x80129904, 17) {
        frame.open();
        self = a0;
        n = a1;
        {
            const Ptr<OffsetEntry> entry = entries[s16(n)];
            const s16 r = entry->radius(), h = entry->height();
            self->front_offset()->x() = r;
            self->front_offset()->y() = h;
        }
        CALL(resident_sin(self->heading()), 0x80129948, 8);
        turn_front_z(self, v0);
        CALL(resident_cos(self->heading()), 0x80129968, 12);
        self->offset_index() = n;
        v0 = fixed_mul(v0, self->front_offset()->x());  // the caller finds the turned radius in v0
        self->front_offset()->x() = v0;
        return frame.ret();
    }
}

// ---- target ----

constexpr int height_offset = 70, near_range = 200, near_height = 900, far_range = 800, far_height = 680;

constexpr Ref<PullingActor> self{s3};
constexpr Ref<Target> t{s0};  // the target record

/// g = the actor's integer y - (the target's integer y - 70).
s16 g_of_target() { return self->y() - (t->y() - height_offset); }

/// Passes for a new target that is in position at once: under the near rule (its +0x46 is 8) within 200 and low
/// enough, under the far rule low enough, with a nonzero answer of
/// resident_turn_direction and within 800. One only too high or too far for now is
/// waited for.
Answer judge_target() {
    constexpr u8 near_rule = 8;  // in its +0x46
    constexpr Var<s16> dx{s2}, dz{s1}, g{v1};
    constexpr Int r{v0};

    SECTION(0x80128F84) {
        BLOCK(0x80128F84, 12);
        self->target() = t;
        g = g_of_target();
        if (self->height_limit() < u16(g)) goto reject;
        BLOCK(0x80128FB4, 10);
        dx = self->x() - t->x();
        dz = self->z() - t->z();
        if (t->byte_46() == near_rule) {
            BLOCK(0x80128FDC, 22);
            if (square_of(dx, dz) > near_range * near_range) goto reject;
            if (g <= near_height) return done(true);
            ++self->target_sub_state();
            return done(false);
        }
        BLOCK(0x80129034, 9);
        if (g > far_height) goto reject;
        CALL(resident_atan2(dz, dx), 0x80129058, 6);
        CALL(resident_turn_direction(t->heading(), s16(-word(v0)), 1), 0x80129070, 2);
        if (!r) goto reject;
        BLOCK(0x80129078, 13);
        if (square_of(dx, dz) <= far_range * far_range) return done(true);
        self->target_sub_state() = TargetSubState::wait_for_distance;
        return done(false);
    reject:
        BLOCK(0x801290AC, 3);
        self->target_sub_state() = TargetSubState::rejected;
        return done(false);
    }
}

/// Answers whether the target is in position. A rejected target stays in +0x10 and blocks all others until its event
/// byte becomes nonzero.
Answer target_test(Routine pick_target) {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Int in_position{v0};

    ROUTINE(0x80128EEC, 15) {
        frame.open();
        self = a0;
        t = self->target();
        in_position = false;
        if (!t) {
            self->target_sub_state() = TargetSubState::pick_and_judge;
        } else if (t->event()) {
            BLOCK(0x80128F28, 3);
            self->target() = nullptr;
            self->target_sub_state() = TargetSubState::pick_and_judge;
            goto finish;
        }
        BLOCK(0x80128F38, 9);
        SELECT(self->target_sub_state())
        WHEN(TargetSubState::pick_and_judge) {
            BLOCK(0x80128F70, 2);
            CALL(pick_target(self), 0x80128F78, 3);
            t = v0;
            if (!t) goto finish;
            RUN(0x80128F84, 0x801290AC, judge_target());
            in_position = passed();
        }
        WHEN(TargetSubState::wait_for_height) {
            BLOCK(0x801290B8, 11);
            in_position = g_of_target() <= near_height;
            if (in_position) self->target_sub_state() = TargetSubState::pick_and_judge;
        }
        WHEN(TargetSubState::wait_for_distance) {
            BLOCK(0x801290E8, 25);
            const s32 dx = self->x() - t->x();
            in_position = square_of(dx, self->z() - t->z()) <= far_range * far_range;
            if (in_position) self->target_sub_state() = TargetSubState::pick_and_judge;
        }
    finish:
        JOIN(0x8012914C, 7);
        return frame.ret();
    }
}

/// Answers the first record of the primary_object_ptr list whose byte +0 is 1 and byte +2 is 0, or 0.
Answer pick_target() {
    constexpr Int mask{a0}, wanted{a1};
    constexpr Ref<Target> r{v1};

    ROUTINE(0x80129998, 5) {
        r = primary_object_ptr;
        if (r) {
            BLOCK(0x801299AC, 2);
            mask = 0x00FF00FF, wanted = 1;
            do {
                JOIN(0x801299B4, 5);
                if ((r->word_00() & word(mask)) == word(wanted)) {
                    v0 = r;
                    BLOCK(0x801299E0, 2);
                    return ret();
                }
                BLOCK(0x801299C8, 4);
                r = r->next();
            } while (r);
        }
        BLOCK(0x801299D8, 2);
        return ret(nullptr);
    }
}

constexpr Aiming stage_b_aiming{{0x8014190C}, routine::begin_motion, routine::set_front_offset};
constexpr Aiming stage_e_aiming{{0x8013616C}, {0x8011DE34}, {0x8011DC4C}};

}  // namespace
}  // namespace stage_b::pulling_actor

using namespace stage_b::pulling_actor;

BODY(stage_b, func_80128BEC, trigger_test());
BODY(stage_b, func_80128D84, take_aim(stage_b_aiming));
BODY(stage_b, func_80128EEC, target_test(routine::pick_target));
BODY(stage_b, func_80129904, set_front_offset({0x80141914}));
BODY(stage_b, func_80129998, pick_target());
// Stage E's copies of the aiming routine, the target test, the front offset and the picker.
BODY(stage_e, func_8011CF9C, take_aim(stage_e_aiming));
BODY(stage_e, func_8011D2C4, target_test({0x8011DD38}));
BODY(stage_e, func_8011DC4C, set_front_offset({0x80136174}));
BODY(stage_e, func_8011DD38, pick_target());
