// The steps that set the props up, shared by the behaviour routine and the callbacks.
#pragma once

#include "game/sprite_actor.h"
#include "game/stage-a/routines.h"
#include "game/stage_objects.h"
#include "overlays/stage-a/multi-actor/multi_actor.h"

namespace multi_actor {

inline constexpr Table<s16> listed_models{0x801459AC};  // by variant
inline constexpr Ptr<PartPlacement> cache_cover_description{0x801459BC};

struct Model {
    enum : s32 {
        first_tally = 19,
        travel_prop = 31,
        approach_prop = 32,
        first_corner_piece = 33,
        second_corner_piece = 34,
        room_prop = 43,
        cache = 77,
        cache_cover = 78,
        carried_prop = 87,
        pillar = 88,
        tossed_prop = 107,
        dart = 108,
        first_upright = 109,
        second_upright = 110,
    };
};

struct Sprite {
    enum : s32 { held_item = 5, gift = 9, marker = 12 };
};

// The tally has three models, for how many springies have been finished.
inline constexpr int second_tally_count = 4, third_tally_count = 7;

constexpr s32 tally_model(s32 count) {
    return Model::first_tally + (count >= second_tally_count) + (count >= third_tally_count);
}

/// With the sprites' resource read already.
inline Call attach_prop_sprite(Ptr<Actor> actor, u32 images, s32 sprite) {
    actor->resource() = images;
    return attach_sprite(actor, stage_a_sprite_table, sprite);
}
inline Call attach_prop_sprite(Ptr<Actor> actor, s32 sprite) {
    return attach_prop_sprite(actor, resource_800ECF80, sprite);
}

inline s32 draw_as_sprite(Ptr<sprite_actor::SpriteActor> actor) {
    actor->flags_0D() = 0;
    actor->half_5C() = 0;
    actor->flags_0B() = sprite_actor::model_set_up;
    actor->half_5A() = 0;
    actor->byte_47() = 0;
    return sprite_actor::model_set_up;
}

/// In front of whoever holds it.
inline s32 draw_as_gift(Ptr<sprite_actor::SpriteActor> actor) {
    actor->flags_0B() = sprite_actor::model_set_up;
    clear_set_up_fields(actor);
    return u8(actor->byte_08() = -16);
}

inline s32 place_approach_prop(Ptr<Actor> prop) {
    prop->x() = 1020;
    return prop->z() = 2032;
}

inline constexpr s32 stuck_dart_heading = 2765;

inline s32 place_stuck_dart(Ptr<Actor> dart) {
    dart->heading() = stuck_dart_heading;
    dart->rotation_z() = 3164;
    dart->x() = 8781;
    dart->y() = -5504;
    dart->rotation_x() = 0;
    return dart->z() = 12894;
}

inline void make_pillar(Ptr<Actor> pillar) {
    set_draw_mode(pillar, 30);
    pillar->flags() = ActorFlag::active;
    set_extents(pillar, 120, 240, 448, 448);
}

inline s32 make_blocker(Ptr<Actor> blocker) {
    constexpr s32 height = 800;
    blocker->flags() = ActorFlag::active;
    set_extents(blocker, 64, 128, height / 2, height);
    return height;
}

inline s32 make_glow(Ptr<MultiActor> light) {
    constexpr int drawn_by_own_routine = 0x20;
    light->flags_0B() = drawn_by_own_routine;
    light->draw_routine() = draw_four_particles;
    place(light, {12371, -4374, 6083});
    light->vertical_offset() = 200;
    light->glow() = 0;
    light->half_82() = 0;
    return light->height() = 400;
}

inline void stand_upright(Ptr<Actor> actor) {
    actor->rotation_z() = 0;
    actor->heading() = 0;
    actor->rotation_x() = 0;
}

inline constexpr s32 tossed_prop_heading = 1276;

inline void reset_tossed_prop(Ptr<MultiActor> tossed_prop) {
    tossed_prop->heading() = tossed_prop_heading;
    tossed_prop->rotation_z() = 0;
    tossed_prop->rotation_x() = 0;
    tossed_prop->timer() = 0;
    tossed_prop->effect() = nullptr;
}

/// Reads the flags before it sets the state, then the first part's link, which the callback of its own leaves in v1.
inline s32 lay_tossed_prop_to_rest(Ptr<Actor> tossed_prop, bool part_in_v1 = false) {
    constexpr Ref<Part> kept{v1};
    const u8 flags = tossed_prop->flags_0D();
    tossed_prop->state() = at_rest;
    Ptr<Part> body = tossed_prop->part(0);
    if (part_in_v1) body = (kept = body);
    tossed_prop->flags_0D() = flags | own_draw_mode;
    return body->byte_3F() = draw_mode_246;
}

/// Whether the carried prop is to be set down; the callback of its own leaves the flag in v1.
inline bool carried_prop_is_set_down(bool flag_in_v1) {
    const u8 progress = progress_800BF928;
    if (flag_in_v1) v1 = progress;
    return progress == progress_done;
}

/// Blocks 4, 8, 1; last at 0x30.
inline Answer start_carried_prop(Ref<MultiActor> self, bool flag_in_v1 = false) {
    constexpr Int result{v0};

    SECTION(0) {
        BLOCK(0x00, 4);
        if (carried_prop_is_set_down(flag_in_v1)) {
            BLOCK(0x10, 8);
            self->state() = prop_set_down;
            result = place(self, resting_spot);
        } else {
            BLOCK(0x30, 1);
            self->state() = prop_carried;
            result = 1;
        }
        return done();
    }
}

inline constexpr int cache_parts = 2;

/// Blocks 8, 13, 2, 5, 4; last at 0x70. The caller's block at first + 0x80 receives the cache's effect.
inline Answer build_cache(Ref<MultiActor> self) {
    constexpr int cache_effect = 2315;

    SECTION(0) {
        CALL(attach_prop_model(self, Model::cache), 0x00, 8);
        CALL(append_part(self, cache_cover_description, model_bank, Model::cache_cover), 0x20, 13);
        self->flags() = ActorFlag::active;
        set_extents(self, 248, 496, 544, 544);
        self->contact() = 0;
        self->turn_code() = 0;
        CALL(resident_8004766C(self), 0x54, 2);
        CALL(resident_80048750(self), 0x5C, 5);
        self->path_heading() = ref_heading;
        CALL(resident_800517F8(self), 0x70, 4);
        return leave_to_callee(spawn_effect_at(cache_effect, self->position(), -32), 0x80);
    }
}

}  // namespace multi_actor
