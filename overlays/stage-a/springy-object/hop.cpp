// The springy object's hop: started by the contact test, it moves the swing value by a velocity that falls by 8 each
// frame.
#include "overlays/stage-a/springy-object/springy.h"

using namespace springy;

namespace {

constexpr int velocity_step = 8, velocity_limit = -32;  // below the limit the hop ends

/// Ends the hop with the swing value at rest; the first part's address stays in v0.
void end_hop(Ref<Springy> object) {
    constexpr Ref<FirstPart> first_part{v0};
    first_part = object->first_part();
    object->hop_mode() = hop_none;
    first_part->swing() = 0;
}

/// Moves the swing value by a velocity that falls off every frame; an event cuts the hop short. The exit shows the
/// velocity as it was loaded in a0 and the event byte, or the first part's address, in v0.
Answer hop() {
    constexpr Ref<Springy> object{a1};
    constexpr Int mode{v1}, moved{v0};
    constexpr Ref<FirstPart> first_part{v1};  // once the mode has been tested
    constexpr Var<u16> swing{v0}, velocity{a0}, velocity_again{v0};
    constexpr Ref<FirstPart> first_part_again{v0};
    constexpr Var<s16> velocity_now{v0};
    constexpr Var<u8> event{v0};

    STORES(0x8011CAF0, 0x8011CB08, 0x8011CB2C, 0x8011CB30, 0x8011CB48, 0x8011CB4C);
    ROUTINE(0x8011CA98, 5) {
        object = a0;
        mode = object->hop_mode();
        PASS(0x8011CAAC, 3, mode != hop_adding);
        PASS(0x8011CAB8, 2, mode != hop_adding && mode != hop_subtracting);
        SELECT(mode)
        WHEN(hop_adding) {
            BLOCK(0x8011CAC0, 6);
            first_part = object->first_part();
            swing = first_part->swing();
            velocity = first_part->hop_velocity();
            moved = swing + velocity;
        }
        WHEN(hop_subtracting) {
            BLOCK(0x8011CAD8, 6);
            first_part = object->first_part();
            swing = first_part->swing();
            velocity = first_part->hop_velocity();
            moved = swing - velocity;
        }
        else goto check_event;

        JOIN(0x8011CAF0, 14);
        first_part->swing() = moved;
        first_part = object->first_part();
        velocity_again = first_part->hop_velocity();
        first_part->hop_velocity() = velocity_again - velocity_step;
        first_part_again = object->first_part();
        velocity_now = first_part_again->hop_velocity();
        if (velocity_now < velocity_limit) {
            BLOCK(0x8011CB28, 3);
            end_hop(object);
        }
    check_event:
        JOIN(0x8011CB34, 4);
        event = object->event();
        if (event) {
            BLOCK(0x8011CB44, 3);
            end_hop(object);
        }
        JOIN(0x8011CB50, 2);
        return ret();
    }
}

}  // namespace

BODY(stage_a, func_8011CA98, hop());
BODY(stage_b, func_8011D354, hop());  // stage B: the "recoil"
BODY(stage_d, func_80133550, hop());  // stage D: "the linked-record step"
BODY(stage_z, func_80127D70, hop());
