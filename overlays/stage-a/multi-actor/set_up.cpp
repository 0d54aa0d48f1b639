// The behaviour routine's first run: each variant takes its model and its place, or retires if its scene is over.
#include "overlays/stage-a/multi-actor/set_up_steps.h"

namespace multi_actor {
namespace {

constexpr Table<u32> set_up_cases{0x80109F74};
constexpr Routine set_up_lidded_box{0x801279DC}, set_up_spilling_box{0x80127B34};

constexpr Ref<MultiActor> self{s0};
constexpr Ref<sprite_actor::SpriteActor> sprite{s0};
constexpr Int no_parts{v0};

Answer set_up_tally() {
    constexpr Int count{v1};

    SECTION(0x801281A0) {
        count = springy_count;
        PASS(0x801281A0, 3, count < second_tally_count);
        PASS(0x801281AC, 3, count >= second_tally_count);
        PASS(0x801281B8, 2, count >= second_tally_count && count < third_tally_count);
        PASS(0x801281C0, 2, count >= third_tally_count);
        JOIN(0x801281C8, 2);
        CALL(attach_prop_model(self, tally_model(count)), 0x801281D0, 2);
        return continue_at(updating_tail);
    }
}

Answer set_up_approach_prop() {
    SECTION(0x80128228) {
        CALL(attach_prop_model(self, Model::approach_prop), 0x80128228, 5);
        if (progress_800BF8E2 == progress_done) {
            BLOCK(0x8012823C, 3);
            self->state() = at_rest;
        } else {
            BLOCK(0x80128248, 4);
            place_approach_prop(self);
        }
        return done();
    }
}

/// Blocks 3, 2; last at 0x0C.
Answer set_up_corner_piece(s32 model) {
    SECTION(0) {
        if (progress_800BF8E2 == progress_done) return continue_at(retiring_tail);
        BLOCK(0x00, 3);
        CALL(attach_prop_model(self, model), 0x0C, 2);
        return done();
    }
}

Answer set_up_travel_prop() {
    SECTION(0x801282B8) {
        CALL(attach_prop_model(self, Model::travel_prop), 0x801282B8, 2);
        CALL(resident_800517F8(self), 0x801282C0, 5);
        if (progress_800BF8DF == progress_done) {
            BLOCK(0x801282D4, 2);
            self->state() = travel_prop_shown;
        }
        return done();
    }
}

Answer set_up_cache() {
    SECTION(0x801282F0) {
        IF (progress_800BFB22, OR(0x801282F0, 6, object_stack_count < cache_parts))
            return continue_at(short_retiring_tail);
        BLOCK(0x80128308, 4);
        RUN(0x80128318, 0x80128388, build_cache(self));
        BLOCK(0x80128398, 2);
        self->effect() = v0;
        return done();
    }
}

Answer set_up_stuck_dart() {
    SECTION(0x801283B0) {
        CALL(attach_prop_model(self, Model::dart), 0x801283B0, 2);
        if (no_parts) return done();
        BLOCK(0x801283B8, 11);
        place_stuck_dart(self);
        return done();
    }
}

Answer set_up_pillar() {
    SECTION(0x80128414) {
        CALL(attach_prop_model(self, Model::pillar), 0x80128414, 2);
        if (no_parts) return done();
        BLOCK(0x8012841C, 17);
        make_pillar(self);
        CALL(resident_800517F8(self), 0x80128460, 2);
        return done();
    }
}

Answer set_up_carried_prop() {
    SECTION(0x80128478) {
        CALL(attach_prop_model(self, Model::carried_prop), 0x80128478, 2);
        if (no_parts) return done();
        RUN(0x80128480, 0x801284B0, start_carried_prop(self));
        JOIN(0x801284B4, 4);
        clear_rotation(self);
        return done();
    }
}

Answer set_up_tossed_prop() {
    SECTION(0x801284F0) {
        CALL(attach_prop_model(self, Model::tossed_prop), 0x801284F0, 2);
        if (no_parts) return done();
        BLOCK(0x801284F8, 10);
        reset_tossed_prop(self);
        if (slider_progress == progress_done) {
            BLOCK(0x80128520, 8);
            lay_tossed_prop_to_rest(self);
        }
        return done();
    }
}

}  // namespace

Answer set_up_variant() {
    constexpr Int variant{v1}, entry{v1}, picture{a2};

    SECTION(0x80128128) {
        BLOCK(0x80128128, 5);
        variant = self->variant();
        v0 = word(variant) < variant_count;
        self->main_state() = a0 = Life::running;
        if (!v0) return done();
        BLOCK(0x8012813C, 8);
        entry = set_up_cases[variant].address;
        JUMP_OUT(entry.table<u32>()[0], v0)
        CASE(0x8012815C, 9) {
            CALL(attach_prop_model(self, listed_models[self->variant()]), 0x80128180, 2);
            return continue_at(updating_tail);
        }
        CASE(0x80128188, 6) {
            RUN(0x801281A0, 0x801281D0, set_up_tally());
        }
        CASE(0x801281D8, 8) {
            CALL(attach_prop_sprite(self, Sprite::gift), 0x801281F8, 8);
            draw_as_gift(sprite);
        }
        CASE(0x80128218, 4) {
            RUN(0x80128228, 0x80128248, set_up_approach_prop());
        }
        CASE(0x80128258, 5) {
            RUN(0x8012826C, 0x80128278, set_up_corner_piece(Model::first_corner_piece));
        }
        CASE(0x80128280, 5) {
            RUN(0x80128294, 0x801282A0, set_up_corner_piece(Model::second_corner_piece));
        }
        CASE(0x801282A8, 4) {
            RUN(0x801282B8, 0x801282D4, set_up_travel_prop());
        }
        CASE(0x801282DC, 5) {
            RUN(0x801282F0, 0x80128398, set_up_cache());
        }
        CASE(0x801283A0, 4) {
            RUN(0x801283B0, 0x801283B8, set_up_stuck_dart());
        }
        CASE(0x801283E4, 4) {
            CALL(attach_prop_model(self, Model::room_prop), 0x801283F4, 2);
            if (!no_parts) return continue_at(updating_tail);
            BLOCK(0x801283FC, 2);
        }
        CASE(0x80128404, 4) {
            RUN(0x80128414, 0x80128460, set_up_pillar());
        }
        CASE(0x80128468, 4) {
            RUN(0x80128478, 0x801284B4, set_up_carried_prop());
        }
        CASE(0x801284C4, 7) {
            picture = Sprite::marker;
            goto take_sprite;
        }
        CASE(0x801284E0, 4) {
            RUN(0x801284F0, 0x80128520, set_up_tossed_prop());
        }
        CASE(0x80128540, 4) {
            picture = Model::second_upright;
            goto take_upright_model;
        }
        CASE(0x80128550, 3) {
            picture = Model::first_upright;
        take_upright_model:
            JOIN(0x8012855C, 2);
            CALL(attach_prop_model(self, picture), 0x80128564, 2);
            if (no_parts) return done();
            BLOCK(0x8012856C, 4);
            stand_upright(self);
        }
        CASE(0x8012857C, 6) {
            picture = Sprite::held_item;
        take_sprite:
            JOIN(0x80128594, 2);
            CALL(attach_prop_sprite(self, picture), 0x8012859C, 7);
            draw_as_sprite(sprite);
        }
        CASE(0x801285B8, 5) {
            if (ordered_sequence_stage) return continue_at(short_retiring_tail);
            BLOCK(0x801285CC, 4);
            CALL(attach_prop_model(self, Model::dart), 0x801285DC, 2);
        }
        CASE(0x801285E4, 18) {
            make_glow(self);
        }
        CASE(0x8012862C, 2) {
            CALL(set_up_lidded_box(self), 0x80128634, 2);
        }
        CASE(0x8012863C, 2) {
            CALL(set_up_spilling_box(self), 0x80128644, 2);
        }
        CASE(0x8012864C, 11) {
            make_blocker(self);
        }
        END_JUMP
        return done();
    }
}

}  // namespace multi_actor
