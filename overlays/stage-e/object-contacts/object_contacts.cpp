// Handlers of one actor against one object: the solid contact at the object's anchor and the surface it leaves, the
// meeting of a chain record at an anchor or through the resident routine, the reaction within a fixed height band,
// and the solid or resident contact.
#include "game/contact_steps.h"
#include "game/contact_window.h"
#include "game/object_walk.h"
#include "game/progress.h"
#include "game/stage-e/routines.h"

namespace stage_e_object_contacts {
namespace {

constexpr u16 top_surface = 0x8700;      // the surface that an actor set on top is left standing on
constexpr s16 surface_ceiling = -0x987;  // above it, an actor set on top keeps its surface
constexpr int part_manner = 0x1200;
constexpr s32 band_reach = 0x78;  // the height band of the reaction, either way
constexpr u8 knocked_back = 2;

/// The anchored contact; an actor set on top stands on the object's surface, unless progress_800BF80D is set, the
/// area has changed form or the actor is too high.
Answer stand_on_anchor() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<MainActor> actor{s0};
    constexpr Ref<ListedObject> object{a1};
    constexpr Int answer{v0};

    ROUTINE(0x801103C0, 6) {
        frame.open();
        actor = a0;
        CALL(stage_e::meet_at_placement(actor, object, object->part(0)), 0x801103D8, 3);
        {
            const bool on_top = answer == ContactResult::on_top;
            v0 = progress_page;  // as the game leaves it, on top or not
            if (!on_top) goto out;
        }
        BLOCK(0x801103E4, 4);
        if (progress_800BF80D != 0) goto out;
        BLOCK(0x801103F4, 5);
        if ((v0 = area_bits & area_1_bit)) goto out;
        BLOCK(0x80110408, 5);
        v0 = s16(top_surface);
        if (actor->y() < surface_ceiling) goto out;
        BLOCK(0x8011041C, 1);
        actor->surface_flags() = top_surface;
    out:
        JOIN(0x80110420, 4);
        return frame.ret();
    }
}

/// An anchored object is met at its anchor and ends the walk; any other is met by the resident routine, unless it
/// is what the main actor holds and the chain record is of kind 0.
Answer meet_object_by_byte_47() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ListedObject> object{s0};
    constexpr Ref<ChainRecord> chain{s1};
    constexpr Int answer{v0};

    ROUTINE(0x80110430, 9) {
        frame.open();
        chain = a0;
        object = a1;
        if (object->byte_47() != ListedObject::reference_contact) goto not_reference_contact;
        BLOCK(0x80110454, 3);
        CALL(resident_80022E04(chain, object, object->part(0)), 0x80110460, 2);
        if (!answer) {
            v0 = ChainRecord::placement_enabled;  // the constant of the next test, as the game leaves it
            goto out;
        }
        BLOCK(0x80110468, 4);
        if (chain->placement_enable() == ChainRecord::placement_enabled) {
            BLOCK(0x80110478, 10);
            const u16 top = chain->vertical_offset();
            const u16 anchor_y = object->part(0)->y();
            const u16 height = object->height();
            chain->y() = top + anchor_y + (height - u16(object->vertical_offset()));
        }
        JOIN(0x801104A0, 4);
        CALL(contact_response(chain, object, object->part(0), part_manner), 0x801104B0, 3);
        v0 = scratchpad;
        end_walk();
        goto out;
    not_reference_contact:
        BLOCK(0x801104BC, 4);
        if (chain->kind() == 0) {
            BLOCK(0x801104CC, 5);
            v0 = object;
            if (object == main_actor->held()) goto out;
        }
        BLOCK(0x801104E0, 4);
        CALL(resident_80020F7C(chain, object, object->part(0), part_manner), 0x801104F0);
    out:
        BLOCK(0x801104F0, 5);
        return frame.ret();
    }
}

/// The reaction within a band of fixed height about the object; it knocks the actor back when its answer has bit
/// 0x80, and ends the walk whatever it does.
Answer react_within_band() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> actor{s0}, object{s1};
    constexpr Int answer{v0};

    ROUTINE(0x801105B8, 7) {
        frame.open();
        actor = a0;
        object = a1;
        CALL(test_actor_contact(actor, object), 0x801105D4, 2);
        if (!answer) goto out;
        BLOCK(0x801105DC, 13);
        {
            const u16 y = actor->y();
            const s32 dy = y - u16(object->y());
            const s32 lead = u16(actor->vertical_offset()) + band_reach;
            const bool within = in_contact_window(dy, lead, actor->height() + band_reach);
            v0 = within ? 0 : 1;
        }
        if (v0) goto out;
        BLOCK(0x80110610, 4);
        CALL(react_to_contact(actor, object, 1), 0x80110620, 3);
        if (answer & ReactionAnswer::goes_on) {
            BLOCK(0x8011062C, 1);
            actor->event() = knocked_back;
        }
        JOIN(0x80110630, 2);
        v0 = scratchpad;
        end_walk();
    out:
        JOIN(0x80110638, 5);
        return frame.ret();
    }
}

/// An anchored object takes the solid contact at its anchor, any other the resident one; answers what they answer.
Answer meet_solid() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> actor{a0};
    constexpr Ref<ListedObject> object{a1};

    ROUTINE(0x8011064C, 6) {
        frame.open();
        if (object->byte_47() != ListedObject::reference_contact) goto not_reference_contact;
        BLOCK(0x80110664, 3);
        CALL(stage_e::meet_at_placement(actor, object, object->part(0)), 0x80110670, 2);
        goto out;
    not_reference_contact:
        BLOCK(0x80110678, 3);
        CALL(resident_8001F650(actor, object, object->part(0)), 0x80110684);
    out:
        BLOCK(0x80110684, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_object_contacts

BODY(stage_e, func_801103C0, stage_e_object_contacts::stand_on_anchor());
BODY(stage_e, func_80110430, stage_e_object_contacts::meet_object_by_byte_47());
BODY(stage_e, func_801105B8, stage_e_object_contacts::react_within_band());
BODY(stage_e, func_8011064C, stage_e_object_contacts::meet_solid());
