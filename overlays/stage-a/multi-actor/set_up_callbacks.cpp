// The behaviour routine's set-up cases as routines of their own. Each takes the prop.
#include "overlays/stage-a/multi-actor/set_up_steps.h"

namespace multi_actor {
namespace {

// Those that need the prop after a call keep it in `self`.
constexpr Frame frame{24, 16, s0, ra}, short_frame{24, 16, ra};
constexpr Ref<MultiActor> self{s0}, given{a0};
constexpr Ref<sprite_actor::SpriteActor> sprite{s0};
constexpr Int result{v0}, flag{v1};  // a tested flag stays in v1

void begin() {
    frame.open();
    self = given;
}
/// Reads the sprites' resource into v0 between the two saves.
void begin_with_sprites() {
    frame.open(1);
    self = given;
    v0 = resource_800ECF80;
    frame.save_from(1);
}

/// Whether the model was attached. Some callbacks answer a number of their own, `otherwise`, when it was not.
bool has_model() { return result == 0; }
bool has_model(u32 otherwise) {
    const bool attached = has_model();
    result = otherwise;
    return attached;
}

Answer set_up_listed_prop() {
    ROUTINE(0x80128BF8, 12) {
        begin();
        CALL(attach_prop_model(self, listed_models[self->variant()]), 0x80128C28, 2);
        CALL(resident_800517F8(self), 0x80128C30, 4);
        return frame.ret();
    }
}

Answer set_up_tally() {
    constexpr Int count{v1};

    ROUTINE(0x80128C78, 8) {
        count = springy_count;
        begin();
        PASS(0x80128C98, 3, count < second_tally_count);
        PASS(0x80128CA4, 3, count >= second_tally_count);
        PASS(0x80128CB0, 3, count >= second_tally_count && count < third_tally_count);
        PASS(0x80128CBC, 2, count >= third_tally_count);
        JOIN(0x80128CC4, 2);
        CALL(attach_prop_model(self, tally_model(count)), 0x80128CCC, 2);
        CALL(resident_800517F8(self), 0x80128CD4, 4);
        return frame.ret();
    }
}

Answer set_up_gift() {
    ROUTINE(0x80128D60, 11) {
        begin_with_sprites();
        CALL(attach_prop_sprite(self, v0, Sprite::gift), 0x80128D8C, 11);
        return frame.ret(draw_as_gift(sprite));
    }
}

Answer set_up_sprite(s32 picture) {
    ROUTINE(0x80129508, 11) {
        begin_with_sprites();
        CALL(attach_prop_sprite(self, v0, picture), 0x80129534, 10);
        return frame.ret(draw_as_sprite(sprite));
    }
}

Answer set_up_approach_prop() {
    ROUTINE(0x80128E30, 7) {
        begin();
        CALL(attach_prop_model(self, Model::approach_prop), 0x80128E4C, 5);
        if ((flag = progress_800BF8E2) == progress_done) {
            BLOCK(0x80128E60, 3);
            result = self->state() = at_rest;
        } else {
            BLOCK(0x80128E6C, 3);
            result = place_approach_prop(self);
        }
        JOIN(0x80128E78, 4);
        return frame.ret();
    }
}

Answer set_up_corner_piece(s32 model) {
    constexpr Int progress{v1};

    ROUTINE(0x80128E88, 6) {
        short_frame.open(0);
        progress = progress_800BF8E2;
        short_frame.save_from(0);
        if (progress == progress_done) {
            BLOCK(0x80128EA0, 3);
            result = retire(given);
        } else {
            BLOCK(0x80128EAC, 3);
            CALL(attach_prop_model(given, model), 0x80128EB8);
        }
        BLOCK(0x80128EB8, 4);
        return short_frame.ret();
    }
}

Answer set_up_travel_prop() {
    ROUTINE(0x80128FA4, 7) {
        begin();
        CALL(attach_prop_model(self, Model::travel_prop), 0x80128FC0, 2);
        CALL(resident_800517F8(self), 0x80128FC8, 5);
        if ((flag = progress_800BF8DF) == progress_done) {
            BLOCK(0x80128FDC, 1);
            self->state() = travel_prop_shown;
        }
        JOIN(0x80128FE0, 4);
        return frame.ret(1);
    }
}

Answer set_up_cache() {
    constexpr Frame wide_frame{32, 24, s0, ra};

    STORES(0x801290E8, 0x801290F4, 0x80129118, 0x80129144, 0x80129150, 0x80129158, 0x80129160, 0x80129168, 0x8012916C,
           0x80129170, 0x80129178, 0x80129194, 0x801291A8);
    ROUTINE(0x801290DC, 7) {
        result = progress_800BFB22;
        wide_frame.open();
        self = given;
        IF (result, OR(0x801290F8, 6, object_stack_count < cache_parts)) {
            BLOCK(0x80129110, 3);
            result = retire(self);
        } else {
            BLOCK(0x8012911C, 3);
            RUN(0x80129128, 0x80129198, build_cache(self));
            BLOCK(0x801291A8, 1);
            self->effect() = result;
        }
        JOIN(0x801291AC, 4);
        return wide_frame.ret();
    }
}

Answer set_up_stuck_dart() {
    ROUTINE(0x8012920C, 7) {
        begin();
        CALL(attach_prop_model(self, Model::dart), 0x80129228, 2);
        if (has_model(stuck_dart_heading)) {
            BLOCK(0x80129230, 10);
            result = place_stuck_dart(self);
        }
        JOIN(0x80129258, 4);
        return frame.ret();
    }
}

Answer set_up_room_prop() {
    ROUTINE(0x801292B8, 7) {
        begin();
        CALL(attach_prop_model(self, Model::room_prop), 0x801292D4, 2);
        if (has_model()) {
            BLOCK(0x801292DC, 2);
            CALL(resident_800517F8(self), 0x801292E4);
        }
        BLOCK(0x801292E4, 4);
        return frame.ret();
    }
}

Answer set_up_pillar() {
    ROUTINE(0x80129300, 7) {
        begin();
        CALL(attach_prop_model(self, Model::pillar), 0x8012931C, 2);
        a0 = self;  // in the test's delay slot, so a refused model leaves it too
        if (has_model()) {
            BLOCK(0x80129324, 16);
            make_pillar(self);
            CALL(resident_800517F8(self), 0x80129364);
        }
        BLOCK(0x80129364, 4);
        return frame.ret();
    }
}

Answer put_at_resting_spot() {
    ROUTINE(0x80129394, 7) {
        return ret(place(given, resting_spot));
    }
}

Answer set_up_carried_prop() {
    ROUTINE(0x801293B0, 7) {
        begin();
        CALL(attach_prop_model(self, Model::carried_prop), 0x801293CC, 2);
        if (has_model(progress_page)) {
            RUN(0x801293D4, 0x80129404, start_carried_prop(self, true));
            JOIN(0x80129408, 3);
            clear_rotation(self);
        }
        JOIN(0x80129414, 4);
        return frame.ret();
    }
}

Answer set_up_tossed_prop() {
    ROUTINE(0x801295C4, 7) {
        begin();
        CALL(attach_prop_model(self, Model::tossed_prop), 0x801295E0, 2);
        if (has_model(tossed_prop_heading)) {
            BLOCK(0x801295E8, 10);
            reset_tossed_prop(self);
            result = progress_done;
            {
                const bool landed = (flag = slider_progress) == progress_done;
                v1 = at_rest;  // in the delay slot, for the state that a landed prop takes
                if (!landed) goto laid;
            }
            BLOCK(0x80129610, 7);
            result = lay_tossed_prop_to_rest(self, true);
        }
    laid:
        JOIN(0x8012962C, 4);
        return frame.ret();
    }
}

Answer set_up_upright(s32 model) {
    ROUTINE(0x801296A0, 7) {
        begin();
        CALL(attach_prop_model(self, model), 0x801296BC, 2);
        if (has_model()) {
            BLOCK(0x801296C4, 3);
            stand_upright(self);
        }
        JOIN(0x801296D0, 4);
        return frame.ret();
    }
}

Answer set_up_dart() {
    ROUTINE(0x80129924, 5) {
        result = ordered_sequence_stage;
        short_frame.open();
        if (result) {
            BLOCK(0x80129938, 3);
            result = retire(given);
        } else {
            BLOCK(0x80129944, 3);
            CALL(attach_prop_model(given, Model::dart), 0x80129950);
        }
        BLOCK(0x80129950, 4);
        return short_frame.ret();
    }
}

Answer set_up_glow() {
    ROUTINE(0x80129960, 18) {
        return ret(make_glow(given));
    }
}

Answer set_up_blocker() {
    ROUTINE(0x80129B40, 11) {
        return ret(make_blocker(given));
    }
}

}  // namespace
}  // namespace multi_actor

using namespace multi_actor;

BODY(stage_a, func_80128BF8, set_up_listed_prop());
BODY(stage_a, func_80128C78, set_up_tally());
BODY(stage_a, func_80128D60, set_up_gift());
BODY(stage_a, func_80128E30, set_up_approach_prop());
BODY(stage_a, func_80128E88, set_up_corner_piece(Model::first_corner_piece));
BODY(stage_a, func_80128EC8, set_up_corner_piece(Model::second_corner_piece));
BODY(stage_a, func_80128FA4, set_up_travel_prop());
BODY(stage_a, func_801290DC, set_up_cache());
BODY(stage_a, func_8012920C, set_up_stuck_dart());
BODY(stage_a, func_801292B8, set_up_room_prop());
BODY(stage_a, func_80129300, set_up_pillar());
BODY(stage_a, func_80129394, put_at_resting_spot());
BODY(stage_a, func_801293B0, set_up_carried_prop());
BODY(stage_a, func_80129508, set_up_sprite(Sprite::marker));
BODY(stage_a, func_801295C4, set_up_tossed_prop());
BODY(stage_a, func_801296A0, set_up_upright(Model::second_upright));
BODY(stage_a, func_80129720, set_up_upright(Model::first_upright));
BODY(stage_a, func_801297E8, set_up_sprite(Sprite::held_item));
BODY(stage_a, func_80129924, set_up_dart());
BODY(stage_a, func_80129960, set_up_glow());
BODY(stage_a, func_80129B40, set_up_blocker());
