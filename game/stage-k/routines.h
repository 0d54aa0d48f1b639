// Routines and globals of stage K that more than one of its folders names.
#pragma once

#include "game/actor.h"
#include "game/game.h"
#include "game/scratchpad.h"

namespace stage_k {

/// (picture index): the picture cross-fade step: draws the sway layer and one of the overlay's two pictures (0 the
/// first, any other value the second's CLUTs) and counts its calls; answers 1 from the 231st call after the last reset
/// on, else 0.
inline constexpr Routine cross_fade_step{0x8010CC68};
/// (): sets the cross-fade and sway state back to its start values, so that the step's counter starts again.
inline constexpr Routine reset_fade_and_sway{0x8010D030};

/// (record, set index): stage K's object-set routine, stage H's spawn table walk at another address. It empties the
/// record's object list and creates the objects of that set from the stage's set table; a nonzero index lists them in
/// the record.
inline constexpr Routine spawn_table{0x8010A7E0};

// Per-frame steps of the kind objects, each (record). The label and the piece retire their object: its life-cycle
// state +4 (Actor::main_state) = 3.
inline constexpr Routine run_craft{0x80111094};
inline constexpr Routine draw_number_label{0x80111298};
inline constexpr Routine move_thrown_piece{0x801115A4};

/// (record): one frame of the 2D element that the record's step byte +7 drives: it slides in, stays shown, fades out.
inline constexpr Routine run_sliding_element{0x8010D0C0};

/// (record): puts the record at the anchor's position plus its own offset +0x4E..+0x52, as resident_80084470 converts
/// it with the data at the anchor's +0x98.
inline constexpr Routine place_at_anchor{0x80111CFC};

/// A word of overlay data that several objects pass on: the second of the two state tables that the rider's callback
/// switches it between (with bit 15 of the operand set); the launch object hands it to resident_object_set_state_table
/// as a1, and every retiring and facing object but one to resident_80077C40 as a1 (the first of them to
/// resident_80077CFC too).
inline constexpr Address state_table_8011A738 = 0x8011A738;

/// (actor): the sub-record set-up on its own: gives each of the actor's sub-records the kind value that `event_step`
/// selects (38 at step 0, else 39) and its start position from the start table. No result.
inline constexpr Routine set_up_sub_records_alone{0x801094B8};
/// (parent, variant): a kind object of kind 6 with that variant and parent; the new record, or 0.
inline constexpr Routine spawn_answering{0x80111F3C};

/// (env, x0, y0, x1, fifth argument y1): lays out the movie decoder's record for the movie in `mode_record` +0x69.
inline constexpr Routine set_up_movie_decoder{0x80112AE0};
/// The slice callback: runs, with no arguments, each time the picture decoder has delivered a slice of a movie frame.
inline constexpr Routine slice_callback{0x801129D4};
/// (file record, slice callback): the stream start, which starts the movie's CD stream at the file's location.
inline constexpr Routine start_movie_stream{0x80112BA0};
/// (env, end frame): fetches the next frame and decodes its compressed data into the other run-length buffer; -1 when
/// no frame came. The frame fetch that it polls, 0x80112CDC, is the stream folder's own.
inline constexpr Routine fetch_movie_frame{0x80112C40};

}  // namespace stage_k
