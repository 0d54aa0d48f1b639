// What stage G's object classes share: the fields of their records, under the name that each class gives a field
// where the classes' words differ, the record of parameters that a class keeps the address of, and the routines that
// several classes call.
#pragma once

#include "game/actor.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-f/support.h"
#include "game/stage-g/assets.h"

namespace stage_g {

/// The record in overlay data whose address an object keeps: its bytes 0 and 2 become the object's movement mode and
/// stop index, and a wandering object roams about the home point that it gives.
struct ObjectParameters : Record {
    FIELD(u8, mode, 0x00)
    FIELD(u8, byte_00, 0x00)  // where its role is not known
    FIELD(u8, stop_index, 0x02)
    FIELD(s16, home_x, 0x04)
    FIELD(s16, home_z, 0x08)
    FIELD(s16, range, 0x12)  // how far x and z may lie from home
};

/// An object of one of stage G's classes.
struct ClassObject : Actor {
    FIELD(u8, run_mark, 0x01)           // the last classes: 1 on a run pass
    FIELD(u8, link_number, 0x09)        // which link word, counting from 1, the set-up hands on
    FIELD(u8, word_index, 0x09)         // stage G's class of driver 80123BB8: 1-based, into the words at +0xC0
    FIELD(u8, part_record_count, 0x09)  // stage G's class of driver 80127EDC: the number of part records
    FIELD(Ptr<ObjectParameters>, parameters, 0x14)
    // stage G's progress staged object and partner steps: in place of the parameters, the partner record (0 after a
    // failed creation): the first of the two that the staged object's func_8011F028 creates, or the one that step 0
    // of the partner steps' func_801216E0 creates through resident_8006FB0C
    FIELD(Ptr<Actor>, partner, 0x14)          // stage G's progress staged object and partner steps
    FIELD(Ptr<ObjectParameters>, home, 0x14)  // stage G's class of driver 80122728: the home record
    FIELD(s16, countdown, 0x40)
    // stage G's number check object: in state 0, the idle timer, passes left until it is reloaded
    FIELD(u16, idle_timer, 0x40)  // stage G's number check object
    // stage G's number check object: in state 2, the armed flag of its edge-triggered routines
    FIELD(s16, armed, 0x40)     // stage G's number check object
    FIELD(u16, side, 0x42)      // bit 0: the half of the turn that the last heading home lay in
    FIELD(u8, direction, 0x47)  // where a wander turns to: the turn target over 128
    FIELD(u8, mode, 0x5F)       // ObjectMode
    FIELD(u8, home_copy, 0x5F)  // stage G's class of driver 80122728: a copy of byte 0 of the home record
    // The request byte and the status byte of the sequence handshake, as the classes of drivers 80122030 and 80123BB8
    // call them: the class sets the request byte when it starts a sequence record through resident_80040D68, and
    // waits until code outside the class sets the status byte to 255. The other classes' Actor::marker_byte and
    // Actor::condition_byte are the same two bytes.
    FIELD(u8, request_byte, 0x70)
    FIELD(u8, status_byte, 0x71)
    FIELD(u8, byte_71, 0x71)     // the same, where a class gives it no role
    FIELD(u8, stop_index, 0x7B)  // handed to resident_80041718 at set-up and to resident_80041768 when walking stops
};

/// The value of ClassObject::status_byte that ends the waits of the classes of drivers 80122030 and 80123BB8: the
/// current sequence is done.
inline constexpr u8 sequence_done = 255;

/// Bits of ClassObject::mode.
struct ObjectMode {
    enum : u8 {
        bound_x = 0x01,          // the home range bounds x
        bound_z = 0x02,          // and z; on the fixed axis it walks along z
        low_nibble = 0x0F,       // the placed-object driver: 0 a standing object, nonzero a roaming one
        random_directions = 3,   // the low nibble of an object that picks its directions at random
        walk_call_latch = 0x80,  // the walk's call of resident_80074590 is latched
    };
};

/// Values of Actor::marker_byte as the classes that wait on the marker byte itself give them: such a class writes 2 as
/// it hands a table to resident_80040D68, and waits until the byte reads 255, which is written outside the class (the
/// class of driver 80122728 reads the byte as Actor::sequence_status, with SequenceStatus' values). The classes of
/// drivers 80122030 and 80123BB8 write 1 there and wait on the status byte +0x71 instead.
struct Marker {
    enum : u8 { handed = 2, awaited = 255 };
    enum : u8 { written_2 = 2 };  // where a class writes the 2 with no table handed on at that place
};

/// Values of Actor::lifecycle_byte for the class drivers: 0 set up, 1 running; 2 and 3 are the placed-object class's
/// idle and ending (the placement spawner's end); class_end_step is 3 where a class calls it the end step (the
/// triggered wanderer, the progress-staged object, the classes of drivers 80122728 and 80127EDC). The values 4 to 255
/// do nothing, as 2 does.
enum ClassLife : u8 { class_setting_up, class_running, class_idle, class_ending, class_end_step = 3 };

/// The flag byte's value that starts a triggered sequence, and the same value where a class gives it no name; its bit
/// 1 (value 2), which several classes test besides the value 3 (in the placed objects' roaming steps: clear, a
/// waiting object starts roaming, set, it stops).
inline constexpr u8 triggered = 3, flag_byte_3 = 3, flag_bit_1 = 2;

/// The linked record: the record that resident_8006FB0C gives the state 0 handler of the class of driver 80122030 or
/// of 80123BB8 for a number, which that handler keeps in linked_record_ptr and which other routines look up and mark
/// found, mark, and place.
struct LinkedRecord : Actor {
    // bit 0: set when the record is marked found, or by the state 2 handler of the class of driver 80123BB8
    FIELD(u8, marks, 0x5F)
    FIELD(u16, half_60, 0x60)  // cleared when the record is placed
    FIELD(u16, half_62, 0x62)  // that handler stores 32 here when it sets bit 0 of +0x5F
};

/// (object): one run of the wander about the home point of the object's parameters, on its sub-state.
inline constexpr Routine wander{0x8011CE8C};
/// (object, probe): one step along the heading at the object's speed; with probe, 1 when the step met a wall.
inline constexpr Routine step_ahead{0x8010A73C};
/// (object): the contact probe, as stage G's object classes call it: the contact latch +0x29; where it is 0,
/// ground_height_query at the object's position with the offset (0, +0x86 less +0x84, 0) first, which sets it to 1 when
/// it answers above 0. The body is stage F's ground probe at this address.
inline constexpr Routine grid_ground_probe{0x8010A868};
/// (object): probes at y (+0x32) less 0x80, then at 0x20 more each time, until a probe answers nonzero; 1 when one
/// did, else 0 after 200 probes with +0x32 as it was.
inline constexpr Routine search_ground_height{0x80126C18};
/// The placed-object class driver: the behaviour routine of the records that the placement list and other spawners
/// make.
inline constexpr Routine placed_object_behaviour{0x8011D4E8};
/// (object): one frame of the fixed closing sequence, in five sub-states; 1 on the frame it ends, with +0 set to 9.
inline constexpr Routine closing_sequence{0x8011CD14};
/// (record): the contact scan against the kind-5 objects of the third list; a touch sets the record's Actor::contact.
inline constexpr Routine kind_five_contact_pass{0x80111FB4};

}  // namespace stage_g
