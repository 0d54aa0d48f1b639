// The main actor lifts an actor that it has caught. What it then carries is a stand-in with the same model.
#include "overlays/stage-a/main-actor/player.h"

namespace stage_a_player {
namespace {

struct Load : Actor {
    TABLE(u8, tint, 0x18)
    FIELD(u8, direction, 0x46)
    FIELD(u16, palette, 0x5C)
};

/// Steps through an actor's parts by moving the record's base.
struct PartSlot : Record {
    static constexpr u32 size = 4;
    FIELD(Ptr<Part>, part, 0xC0)
};

enum CaughtState { escaping = 2, lifted = 9 };  // of the caught actor, as it ends

constexpr Routine make_load_routine{0x80112970};

void end_caught_actor(Ptr<Actor> caught, CaughtState how) {
    caught->main_state() = Life::state_2;
    set_state(caught, how, 0);
}

void copy_looks(Ptr<Load> load, Ptr<Load> caught) {
    load->palette() = caught->palette();
    load->flags_0D() = caught->flags_0D();
    for (int i = 0; i < 3; ++i) load->tint(i) = caught->tint(i);
    load->resource() = caught->resource();
}

void copy_part(Ptr<Part> part, Ptr<PartSlot> from) {
    part->parent_index() = from->part()->parent_index();
    part->offset_x() = from->part()->offset_x();
    part->offset_y() = from->part()->offset_y();
    part->offset_z() = from->part()->offset_z();
    part->scale_x() = from->part()->scale_x();
    part->scale_y() = from->part()->scale_y();
    part->scale_z() = from->part()->scale_z();
    part->pitch() = from->part()->pitch();
    part->heading() = from->part()->heading();
    part->roll() = from->part()->roll();
    part->model() = from->part()->model();
}

/// Takes the main actor, the caught actor and a variant. Answers the stand-in, or 0 if records are short.
Answer make_load() {
    constexpr int plain_parts = 5, variant_parts = 6;
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<Player> player{s0};
    constexpr Ref<Load> load{s1}, caught{s4};
    constexpr Int variant{s2}, parts{v0}, copied{s2};
    constexpr Cursor<PartSlot> from{s0}, to{s3};

    ROUTINE(0x80112970, 11) {
        frame.open();
        player = a0, caught = a1, variant = a2;
        CALL(resident_8007AB20(), 0x8011299C, 3);
        if (!(load = v0)) goto finish;

        BLOCK(0x801129A8, 21);
        load->rotation_x() = 0;
        load->direction() = player->flags_14A();
        load->rotation_z() = 0;
        load->behaviour() = resident_80068FBC;
        load->heading() = player->heading();
        load->kind() = 0;
        load->variant() = variant;
        load->selector() = 0;
        load->zone() = player->zone();
        load->flags_0B() = caught->flags_0B();
        // One part record must be left over.
        if (caught->variant() == 0) {
            BLOCK(0x801129FC, 5);
            parts = plain_parts;
            if (object_stack_count <= plain_parts) {
                BLOCK(0x80112A10, 1);
                goto short_of_parts;
            }
        } else {
            BLOCK(0x80112A1C, 5);
            if (object_stack_count <= variant_parts) goto short_of_parts;
            BLOCK(0x80112A30, 1);
            parts = variant_parts;
        }

        JOIN(0x80112A34, 21);
        load->second_part_count() = parts;
        load->part_count() = parts;
        copy_looks(load, caught);
        copied = 0;
        if (load->second_part_count() != 0) {
            BLOCK(0x80112A88, 2);
            from = caught, to = load;
            do {
                JOIN(0x80112A90, 2);
                ++copied;
                CALL(allocate_part_record(), 0x80112A98, 61);
                to->part() = v0;
                // Should the part records run out after all, the slot keeps the 0 and nothing is written through it.
                if (v0) copy_part(v0.as<Part>(), from);
                ++to, ++from;
            } while (copied < load->second_part_count());
        }
        BLOCK(0x80112B8C, 7);
        v0 = load;
        end_caught_actor(caught, lifted);
        goto finish;

    short_of_parts:
        JOIN(0x80112A14, 2);
        load->main_state() = Life::released;
        BLOCK(0x80112BA8, 1);
        v0 = 0;
    finish:
        JOIN(0x80112BAC, 8);
        return frame.ret();
    }
}

/// If no stand-in can be made, the catch gets away and the main actor comes up empty-handed.
Answer lift() {
    constexpr int load_variant = 144, carrying_load = 3, empty_handed = 7, lean = 32;
    constexpr Ref<Player> self{s0};
    constexpr Ref<Actor> caught{s1}, load{v1};

    ROUTINE(0x80113628, 9) {
        medium_frame.open();
        self = a0, caught = a1;
        self->byte_78() = 0;
        CALL(make_load_routine(self, caught, load_variant), 0x8011364C, 3);
        if ((load = v0)) {
            BLOCK(0x80113658, 3);
            self->byte_78() = v0 = carrying_load;  // v0 keeps each path's last constant, as the game leaves it
            self->parent() = load;
        } else {
            BLOCK(0x80113664, 8);
            end_caught_actor(caught, escaping);
            CALL(resident_object_change_state(self, pose_38, 0), 0x80113684, 11);
            self->jump_phase() = JumpPhase::rising;
            self->step() = 1;
            self->sub_state() = empty_handed;
            self->contact() = 0;
            self->contact_mode() = 0;
            self->airborne() = 0;
            self->vertical_speed() = 0;
            self->rotation_z() = v0 = lean;
        }
        JOIN(0x801136B0, 5);
        return medium_frame.ret();
    }
}

}  // namespace
}  // namespace stage_a_player

BODY(stage_a, func_80112970, stage_a_player::make_load());
BODY(stage_a, func_80113628, stage_a_player::lift());
