// How a swallower notices the main actor, picks its prey and aims at either. Stage E's kind does the last two alike.
#include "overlays/stage-b/swallower/swallower.h"

namespace stage_b::swallower {
namespace {

/// The square of a distance in the ground plane, from differences that count by their low halves.
s32 square_of(s32 dx, s32 dz) { return sum_of_squares(s16(dx), s16(dz)); }

// ---- the main actor ----

bool player_is_free() {
    return !(main_actor->status() & MainStatus::unnoticed) && !events_held && !main_actor->contact_code()
           && !(main_actor->flags() & ActorFlag::dealt_with);
}

/// Swallower 2 has a stretch of ground to itself. In zone 1 the others only mind the upper path.
bool player_is_on_its_ground(Ptr<Swallower> self) {
    constexpr int upper_path = -8649;

    const bool stands_apart = self->variant() == 2;
    const u8 zone = current_zone;
    if (stands_apart) return is_between(zone, 10, 12);
    return zone == 1 ? main_actor->y() < upper_path : zone == 5;
}

/// Answers whether the main actor is near the swallower, or with a nonzero a1 near the air in front of its mouth.
Answer senses_player() {
    constexpr int root_range = 736, mouth_range = 640;
    constexpr Ref<Swallower> self{a3};
    constexpr Int from_mouth{a1}, sensed{v0};

    ROUTINE(0x80128BEC, 22) {
        self = a0;
        IF (!player_is_free(), OR(0x80128C48, 14, !player_is_on_its_ground(self))) {
            BLOCK(0x80128D00, 2);
            return ret(false);
        }
        BLOCK(0x80128C98, 2);
        a0 = scratchpad;
        if (from_mouth) {
            BLOCK(0x80128D08, 28);
            {
                const Ptr<Part> head = self->head();
                const s32 dx = head->x() + 2 * self->mouth_offset()->x() - ref_position->x();
                const s32 dz = head->z() + 2 * self->mouth_offset()->z() - ref_position->z();
                sensed = false;
                if (square_of(dx, dz) > mouth_range * mouth_range) goto finish;
            }
            BLOCK(0x80128D78, 1);
            sensed = true;
        } else {
            BLOCK(0x80128CA0, 24);
            const s32 dx = ref_position->x() - self->x();
            sensed = square_of(dx, ref_position->z() - self->z()) <= root_range * root_range;
        }
    finish:
        JOIN(0x80128D7C, 2);
        return ret();
    }
}

// ---- aiming ----

struct Aiming {
    Table<u8> motions;  // by aim
    Routine start_motion, set_aim;
};

/// From 0, ahead, over `upright` to 4, behind. What lies below the swallower counts as the nearer end.
s32 aim_for(s32 elevation) {
    constexpr int below = 3 * quarter_turn, last_band = half_turn + eighth_turn / 2;

    const s32 angle = (word(elevation) + eighth_turn / 2) & angle_mask;
    return angle > below ? 0 : min(angle, last_band) / eighth_turn;
}

/// Points the mouth at a Victim. Answers whether that took a new motion.
Answer take_aim(Aiming kind) {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Ref<Swallower> self{s3};
    constexpr Var<s16> dx{s1}, dz{s0}, distance{s2};
    constexpr Int dy{s4}, aim{s0}, behind{v0}, changed{v0};

    ROUTINE(0x80128D84, 34) {
        frame.open();
        self = a0;
        {
            const Ptr<Actor> victim = a1 == the_player ? Ptr<Actor>(main_actor) : Ptr<Actor>(self->prey());
            dx = self->x() - victim->x();
            dz = self->z() - victim->z();
            dy = u16(self->y()) - u16(victim->y());
        }
        CALL(resident_isqrt(square_of(dx, dz)), 0x80128E14, 5);
        distance = v0;
        CALL(resident_atan2(dz, dx), 0x80128E28, 5);
        CALL(resident_turn_direction(self->heading(), -word(v0) & angle_mask, 1), 0x80128E3C, 7);
        CALL(resident_atan2(s16(dy), s16(behind ? -distance : +distance)), 0x80128E58, 13);
        aim = aim_for(v0);
        changed = false;
        if (aim != self->aim()) {
            BLOCK(0x80128E90, 7);
            CALL(kind.start_motion(self, kind.motions[aim], 8, model_slot), 0x80128EAC, 4);
            CALL(kind.set_aim(self, aim), 0x80128EBC, 3);
            changed = true;
        }
        JOIN(0x80128EC8, 9);
        return frame.ret();
    }
}

/// Where the mouth is in one aim.
struct MouthPlace : Record {
    static constexpr u32 size = 4;
    FIELD(s16, distance, 0)
    FIELD(s16, height, 2)
};

Answer set_aim(Array<MouthPlace> places) {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Swallower> self{s0};
    constexpr Int aim{s1};

    ROUTINE(0x80129904, 17) {
        frame.open();
        self = a0;
        aim = a1;
        {
            const Ptr<MouthPlace> place = places[s16(aim)];
            const s16 distance = place->distance(), height = place->height();
            self->mouth_offset()->x() = distance;
            self->mouth_offset()->y() = height;
        }
        CALL(resident_sin(self->heading()), 0x80129948, 8);
        turn_mouth_z(self, v0);
        CALL(resident_cos(self->heading()), 0x80129968, 12);
        self->aim() = aim;
        v0 = fixed_mul(v0, self->mouth_offset()->x());  // the caller finds the turned distance in v0
        self->mouth_offset()->x() = v0;
        return frame.ret();
    }
}

// ---- prey ----

constexpr int prey_height = 70, drop_range = 200, drop_height = 900, throw_range = 800, throw_height = 680;

constexpr Ref<Swallower> self{s3};
constexpr Ref<Prey> prey{s0};

s16 height_of_prey() { return self->y() - (prey->y() - prey_height); }

/// Passes for new prey that is in reach at once. Prey that drops must come down close by; other prey must be coming
/// this way. What is only too high or too far for now is watched.
Answer judge_prey() {
    constexpr u8 dropping = 8;  // its aim
    constexpr Var<s16> dx{s2}, dz{s1}, height{v1};
    constexpr Int approaching{v0};

    SECTION(0x80128F84) {
        BLOCK(0x80128F84, 12);
        self->prey() = prey;
        height = height_of_prey();
        if (self->height_limit() < u16(height)) goto reject;
        BLOCK(0x80128FB4, 10);
        dx = self->x() - prey->x();
        dz = self->z() - prey->z();
        if (prey->direction_code() == dropping) {
            BLOCK(0x80128FDC, 22);
            if (square_of(dx, dz) > drop_range * drop_range) goto reject;
            if (height <= drop_height) return done(true);
            ++self->watch();
            return done(false);
        }
        BLOCK(0x80129034, 9);
        if (height > throw_height) goto reject;
        CALL(resident_atan2(dz, dx), 0x80129058, 6);
        CALL(resident_turn_direction(prey->heading(), s16(-word(v0)), 1), 0x80129070, 2);
        if (!approaching) goto reject;
        BLOCK(0x80129078, 13);
        if (square_of(dx, dz) <= throw_range * throw_range) return done(true);
        self->watch() = Watch::too_far;
        return done(false);
    reject:
        BLOCK(0x801290AC, 3);
        self->watch() = Watch::rejected;
        return done(false);
    }
}

/// Answers whether prey is in reach. Prey that was rejected blocks all other until something happens to it.
Answer watch_prey(Routine find_prey) {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Int in_reach{v0};

    ROUTINE(0x80128EEC, 15) {
        frame.open();
        self = a0;
        prey = self->prey();
        in_reach = false;
        if (!prey) {
            self->watch() = Watch::picking;
        } else if (prey->event()) {
            BLOCK(0x80128F28, 3);
            self->prey() = nullptr;
            self->watch() = Watch::picking;
            goto finish;
        }
        BLOCK(0x80128F38, 9);
        SELECT(self->watch())
        WHEN(Watch::picking) {
            BLOCK(0x80128F70, 2);
            CALL(find_prey(self), 0x80128F78, 3);
            prey = v0;
            if (!prey) goto finish;
            RUN(0x80128F84, 0x801290AC, judge_prey());
            in_reach = passed();
        }
        WHEN(Watch::too_high) {
            BLOCK(0x801290B8, 11);
            in_reach = height_of_prey() <= drop_height;
            if (in_reach) self->watch() = Watch::picking;
        }
        WHEN(Watch::too_far) {
            BLOCK(0x801290E8, 25);
            const s32 dx = self->x() - prey->x();
            in_reach = square_of(dx, self->z() - prey->z()) <= throw_range * throw_range;
            if (in_reach) self->watch() = Watch::picking;
        }
    finish:
        JOIN(0x8012914C, 7);
        return frame.ret();
    }
}

/// Answers the first actor of the primary chain that is of kind 0 and just active, or 0.
Answer find_prey() {
    constexpr Int flags_and_kind{a0}, wanted{a1};
    constexpr Ref<Prey> actor{v1};

    ROUTINE(0x80129998, 5) {
        actor = primary_object_ptr;
        if (actor) {
            BLOCK(0x801299AC, 2);
            flags_and_kind = 0x00FF00FF, wanted = ActorFlag::active;
            do {
                JOIN(0x801299B4, 5);
                if ((actor->identity_word() & word(flags_and_kind)) == word(wanted)) {
                    v0 = actor;
                    BLOCK(0x801299E0, 2);
                    return ret();
                }
                BLOCK(0x801299C8, 4);
                actor = actor->next();
            } while (actor);
        }
        BLOCK(0x801299D8, 2);
        return ret(nullptr);
    }
}

constexpr Aiming stage_b_aiming{{0x8014190C}, routine::start_motion, routine::set_aim};
constexpr Aiming stage_e_aiming{{0x8013616C}, {0x8011DE34}, {0x8011DC4C}};

}  // namespace
}  // namespace stage_b::swallower

using namespace stage_b::swallower;

BODY(stage_b, func_80128BEC, senses_player());
BODY(stage_b, func_80128D84, take_aim(stage_b_aiming));
BODY(stage_b, func_80128EEC, watch_prey(routine::find_prey));
BODY(stage_b, func_80129904, set_aim({0x80141914}));
BODY(stage_b, func_80129998, find_prey());
BODY(stage_e, func_8011CF9C, take_aim(stage_e_aiming));
BODY(stage_e, func_8011D2C4, watch_prey({0x8011DD38}));
BODY(stage_e, func_8011DC4C, set_aim({0x80136174}));
BODY(stage_e, func_8011DD38, find_prey());
