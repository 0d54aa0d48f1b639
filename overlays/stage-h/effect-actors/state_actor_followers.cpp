// Effects that go with the state actor while it runs: the trail, which keeps its last 32 positions and an intensity
// that rises while the run lasts and halves away after it, and the follower, which takes its position and hands it to
// resident_80031220 with its identifier on the calls that the byte at 0x800E7E7C allows. Both end once the state
// actor's run is over.
#include "game/stage-h/effect_actors.h"
#include "game/stage-h/objects.h"

namespace stage_h::effect_actors {
namespace {

/// The state actor's record as the effects read it: the integer halves of its position, taken unsigned.
struct FollowedActor : Record {
    FIELD(u16, x, 0x2E)
    FIELD(u16, y, 0x32)
    FIELD(u16, z, 0x36)
};

void copy_position(Ptr<FollowingEffect> effect, Ptr<FollowedActor> followed) {
    effect->x() = followed->x();
    effect->y() = followed->y();
    effect->z() = followed->z();
}

// ---- the trail ----

struct TrailState {
    enum : u8 { set_up, following, fading, ending };
};

/// The intensity eases an eighth of the way toward the full value, and the fade ends at this or less.
constexpr s32 full_intensity = 255;
constexpr u8 faded_intensity = 16;

void record_position(Ptr<TrailEntry> entry, Ptr<FollowingEffect> effect, u16 flag) {
    entry->x() = effect->x();
    entry->y() = effect->y();
    entry->z() = effect->z();
    entry->flag() = flag;
}

void move_entry(Ptr<TrailEntry> to, Ptr<TrailEntry> from) {
    to->x() = from->x();
    to->y() = from->y();
    to->z() = from->z();
    to->flag() = from->flag();
}

/// `history` is the overlay's own table of positions.
Answer trail(Array<TrailEntry> history) {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Trail> record{a2};
    constexpr Ref<FollowedActor> followed{v1};
    constexpr Int lifecycle{v0}, index{a1};

    ROUTINE(0x80113E38, 15) {
        frame.open();
        record = a0;
        followed = state_actor_ptr;
        copy_position(record, followed);
        lifecycle = record->lifecycle();
        if (lifecycle == TrailState::following) goto follow;
        BLOCK(0x80113E74, 3);
        if (s32(lifecycle) >= 2) goto two_or_more;
        BLOCK(0x80113E80, 2);
        if (lifecycle == TrailState::set_up) goto set_up;
        BLOCK(0x80113E88, 2);
        goto finish;

    two_or_more:
        BLOCK(0x80113E90, 3);
        if (lifecycle == TrailState::fading) goto fade;
        BLOCK(0x80113E9C, 2);
        if (lifecycle == TrailState::ending) goto ending;
        BLOCK(0x80113EA4, 2);
        goto finish;

    set_up:
        BLOCK(0x80113EAC, 2);
        index = 0;
        do {
            JOIN(0x80113EB4, 13);
            record_position(history[index], record, 0);
        } while (++index < trail_length);
        BLOCK(0x80113EE8, 3);
        record->lifecycle() = TrailState::following;
        record->intensity() = 0;

    follow:
        JOIN(0x80113EF4, 5);
        if (run_under_way != 0) goto shift;
        BLOCK(0x80113F08, 2);
        record->lifecycle() = TrailState::fading;
    shift:
        JOIN(0x80113F10, 2);
        index = trail_length - 1;
        do {
            JOIN(0x80113F18, 16);
            move_entry(history[index], history[index - 1]);
        } while (--index > 0);
        BLOCK(0x80113F58, 18);
        record_position(history[0], record, 1);
        record->byte_01() = 1;
        {
            const u8 intensity = record->intensity();
            record->intensity() = intensity + ((full_intensity - s32(intensity)) >> 3);
        }
        goto finish;

    fade:
        BLOCK(0x80113FA0, 7);
        record->byte_01() = 1;
        {
            const u8 intensity = record->intensity() >> 1;
            record->intensity() = intensity;
            if (intensity > faded_intensity) goto finish;
        }
        BLOCK(0x80113FBC, 2);
        record->lifecycle() = TrailState::ending;
        goto finish;

    ending:
        BLOCK(0x80113FC4, 2);
        CALL(resident_8007A624(record), 0x80113FCC);
    finish:
        BLOCK(0x80113FCC, 4);
        return frame.ret();
    }
}

// ---- the follower ----

struct FollowerState {
    enum : u8 { set_up, following, ending, state_3 };
};

constexpr u8 resident_call_least = 16;
constexpr s32 follower_identifier = 0x1006;

Answer follower() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<FollowingEffect> record{a1};
    constexpr Ref<FollowedActor> followed{a3};
    constexpr Int lifecycle{v1};

    ROUTINE(0x801148E0, 9) {
        frame.open();
        record = a0;
        followed = state_actor_ptr;
        lifecycle = record->lifecycle();
        if (lifecycle == FollowerState::following) goto follow;
        BLOCK(0x80114904, 2);
        if (s32(lifecycle) >= 2) goto two_or_more;
        BLOCK(0x8011490C, 2);
        if (lifecycle == FollowerState::set_up) goto set_up;
        BLOCK(0x80114914, 2);
        goto finish;

    two_or_more:
        BLOCK(0x8011491C, 3);
        if (s32(lifecycle) >= 4) goto finish;
        BLOCK(0x80114928, 2);
        goto ending;

    set_up:
        BLOCK(0x80114930, 1);
        record->lifecycle() = FollowerState::following;
    follow:
        JOIN(0x80114934, 5);
        if (run_under_way != 0) goto copy;
        BLOCK(0x80114948, 1);
        record->lifecycle() = FollowerState::ending;
    copy:
        JOIN(0x8011494C, 12);
        copy_position(record, followed);
        if (resident_800E7E7C < resident_call_least) goto finish;
        BLOCK(0x8011497C, 4);
        CALL(resident_80031220(follower_identifier, record->position(), 0), 0x8011498C, 2);
        goto finish;

    ending:
        BLOCK(0x80114994, 2);
        CALL(resident_8007A624(record), 0x8011499C);
    finish:
        BLOCK(0x8011499C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::effect_actors

BODY(stage_h, func_80113E38, stage_h::effect_actors::trail({trail_history}));
BODY(stage_j, func_80112C50, stage_h::effect_actors::trail({0x80127984}));
BODY(stage_l, func_80112AEC, stage_h::effect_actors::trail({0x80126F8C}));
BODY(stage_m, func_80111C5C, stage_h::effect_actors::trail({0x80124E20}));
BODY(stage_o, func_80112A94, stage_h::effect_actors::trail({0x80126BD8}));
BODY(stage_h, func_801148E0, stage_h::effect_actors::follower());
