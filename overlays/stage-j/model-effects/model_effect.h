// The record of the stage's model effects: a position with a depth bias, data and model-list addresses, three angles
// and the model table: the facing model drawer picks a model from it, the twelve-step effect steps it through its step
// table.
#pragma once

#include "game/actor.h"

namespace stage_j::model_effects {

struct ModelEffect : EffectActor {
    FIELD(u8, run_flag, 0x01)  // the run flag: the parent follower copies the parent's, the twelve-step effect sets it
    FIELD(u8, byte_07, 0x07)   // the parent follower's: 128 minus the parent's byte +0x18
    FIELD(u8, step_index, 0x07)        // the twelve-step's, 0 to 11
    FIELD(u32, data_address_34, 0x34)  // the two data addresses: the parent follower keeps +0x34 equal to +0x38
    FIELD(u32, data_address_38, 0x38)
    FIELD(u32, list_pointer, 0x3C)  // the address of the current byte of the model list; 0 draws nothing
    FIELD(u32, next_list_byte, 0x40)
    // the three angles: the facing drawer writes +0x4A, the turn about the vertical axis; the twelve-step effect places
    // itself along +0x4A as its heading
    NESTED(ShortVector, angles, 0x48)
    FIELD(u32, model_table, 0x50)
    FIELD(u8, vector_byte_0, 0x54)  // bytes 0 and 1 of the four-byte vector handed to resident_800318A0
    FIELD(u8, vector_byte_1, 0x58)
};

}  // namespace stage_j::model_effects
