/*
 * Covers two keepers that share one driver, 0x80130070, where variant 0 watches a tally and
 * variant 1 a gate. Set-up turns saved progress into a stage, and each frame the state then picks
 * a handler: 0 waits, 1 greets, 2 speaks. When a speech ends, its handler updates the stage and
 * returns to waiting, and the stage decides what is said next. The gate itself is tilted by a
 * scripted routine that works on the keeper's companion record.
 */
#include "tests/overlays/stage-a/talkers/common.h"

namespace test::talkers {
namespace {

constexpr Place gate_progress = mem.u8(0x800BF8F8), tally_progress = mem.u8(0x800BF933), tally = mem.u8(0x800BFA31),
                key = mem.u8(0x800BFAD7), reached = other.u8(0x5E);

TEST(Speeches, FollowTheGreetingAndBranchOnAnItem) {
    struct Speaker {
        const char* module;
        Address start, table;
    };
    // Five routines in two modules differ just in their script table, so one pair of rows serves
    // them all.
    for (const auto& [module, start, table] : {Speaker{"stage-a", 0x8012D000, 0x801461F0},
                                               {"stage-a", 0x80130424, 0x801463B0},
                                               {"stage-a", 0x80130644, 0x801465F4},
                                               {"stage-b-01", 0x8013A0D8, 0x80142454},
                                               {"stage-b-01", 0x8013A7F8, 0x801426C0}}) {
        // Stage 3 picks the fourth word of the table, at 3 * 4 = 12, where the marker 77 is
        // planted. A script has run out at 255, and 254 is still too early.
        play({module, start, {self}, {{stage, 3}, {step, 1}, {mem.u32(table + 12), 77}}},
             {
                 {"greeting", {ran_out, 254}, {}, {}, only()},
                 {"speech", {ran_out, 255}, {}, {{start_script, self, 77}}, only({{state, 2}, {step, 0}, {status, 1}})},
             });
    }
    // The items are held as 9 rather than 1, so the branch must accept a nonzero count and not
    // test for exactly one. The collector row runs another routine, at 0x8012D270, with its own
    // item byte and target stage.
    play({"stage-a", 0x80130714, {self}}, {
                                              {"no key", {}, {}, {}, only(), 2},
                                              {"key", {key, 9}, {}, {}, only({stage, 2}), 3},
                                              {.name = "collector",
                                               .given = {mem.u8(0x800BFB06), 9},
                                               .holds = only({stage, 4}),
                                               .result = 3,
                                               .start = 0x8012D270},
                                          });
}

TEST(Keepers, SetUpAtTheirStages) {
    constexpr Address spawn_gate = 0x80124A48, set_up_tally = 0x8012FDEC;
    const Calls installs{{install, self, 0x80148E68, 0x800A3D40}};
    // Stage starts at 9 so that storing 0 is visible. A tally of 9 is still short and 10 is full.
    // Progress 255 gives stage 3, or 4 once the gate's progress is 255 too. The access row pins
    // the order of loads and stores, which final values cannot show. An unknown variant is still
    // attached and marked alive, but with word 11 in both places and nothing installed.
    play({"stage-a",
          0x80130070,
          {self},
          {{mem.u32(0x800ECF94), 11}, {mem.u32(0x800ECFA4), {12, 13}}, {stage, 9}},
          {set_up_tally, runs}},
         {
             {"new",
              {},
              {},
              {{attach, self, 11, 12, 0x8014168C}, set_up_tally, installs, {set_motion, self, 0, 0}},
              only({{flags, 9},
                    {life, 1},
                    {self.u32(0x3C), 13},
                    {stage, 0},
                    {heading, 2048},
                    {extents, {165, 330, 150, 450}}})},
             {.name = "reads its resource first, and its life and variant after its flags",
              .accesses = {etc, 0x800519E0, load(mem.u32(0x800ECFA8)), store(flags, 9), load(life, 0), load(variant, 0),
                           store(self.u8(0x2B), 0), etc, store(self.u32(0x3C)), store(life, 1), etc}},
             {"asked", {{tally_progress, 0x80}, {tally, 9}}, {}, {etc, {set_motion, self, 0, 0}}, {{stage, 1}, {x, 0}}},
             {"full tally",
              {tally, 10},
              {},
              {etc, {set_motion, self, 1, 0}},
              {{stage, 2}, {x, 6560}, {y, -5465}, {z, 11600}}},
             {"done", {tally_progress, 255}, {}, {etc, {set_motion, self, 1, 0}}, {stage, 3}},
             {"gate open", {{tally_progress, 255}, {gate_progress, 255}}, {}, {etc}, {stage, 4}},
             {"unknown variant", {variant, 2}, {}, {{attach, self, 11, 11}}, {life, 1}},
         });
    for (const Address start : {0x80130070, 0x8013073C}) {
        // Both the driver and the keeper's own set-up routine must pass these rows. The key counts
        // only once gate progress is nonzero: with progress 0 the stage is 0 even when the key is
        // held, while 7 gives stage 1 without it and 2 with it. Progress 255 gives stage 3 and
        // flags 9 instead of 2.
        play({"stage-a", start, {self}, {{variant, 1}, {flags, 9}, {stage, 9}}, {spawn_gate, other}, {attach}},
             {
                 {"new",
                  {key, 1},
                  {},
                  {{spawn_gate, self}, installs, {set_motion, self, 1, 0}},
                  {{companion, other}, {heading, 320}, {stage, 0}, {flags, 2}, {extents, {174, 348, 150, 300}}}},
                 {"asked", {gate_progress, 7}, {}, {etc}, {{stage, 1}, {flags, 2}}},
                 {"key held", {{gate_progress, 7}, {key, 1}}, {}, {etc}, {{stage, 2}, {flags, 2}}},
                 {"open", {gate_progress, 255}, {}, {etc}, {{stage, 3}, {flags, 9}}},
             });
    }
}

TEST(Keepers, RunTheirStates) {
    for (const bool driver : {true, false}) {
        // Clearing the event is the driver's job. Called directly, a keeper's own routine leaves
        // the 3 in place.
        const Values scene{{life, 1}, {event, 3}}, after{event, driver ? 0 : 3};
        // The handler address changes with the state, and those handlers are tested on their own
        // below. This keeper is posed when its visible byte is set; the speaking row leaves it 0
        // and expects no pose.
        play({"stage-a", driver ? 0x80130070 : 0x80130500, {self}, scene},
             {
                 {"waiting", {}, {}, {cull, run_script, animate, {0x8013036C, self}}, only(after)},
                 {"greeting", {{state, 1}, {visible, 1}}, {}, {etc, 0x80130424, pose}},
                 {"speaking", {state, 2}, {}, {etc, 0x80130484}},
             });
        // The gate keeper sets its visible byte itself and is posed in each row, even for state 3,
        // which has no handler.
        play({"stage-a", driver ? 0x80130070 : 0x8013080C, {self}, {scene, {variant, 1}}},
             {
                 {"waiting",
                  {},
                  {},
                  {submit, run_script, animate, {0x801305AC, self}, pose},
                  only({after, {visible, 1}})},
                 {"greeting", {state, 1}, {}, {etc, 0x80130644, pose}},
                 {"speaking", {state, 2}, {}, {etc, 0x801306A4, pose}},
                 {"unknown state", {state, 3}, {}, {submit, run_script, animate, pose}},
             });
    }
}

TEST(Keepers, TallyKeeperConverses) {
    // Step remembers whether the player is away. Zone 5 at step 0 sets flags 2 and step 1, and
    // zone 1 at step 1 restores flags 9 and step 0. While away, an event is ignored. The access
    // row shows that the new step is worked out from the value loaded on entry, before flags is
    // stored.
    play({"stage-a", 0x8013036C, {self}, {player_zone, 5}},
         {
             {"spoken to",
              {event, 3},
              {},
              {{begin_scene, 1, 2}, {start_script, self, 0x801463C4}},
              only({{status, 1}, {state, 1}})},
             {"player near", {player_zone, 1}, {}, {}, only()},
             {"player leaves", {}, {}, {}, only({{flags, 2}, {step, 1}})},
             {.name = "counts on from the step read on entry",
              .accesses = {load(step, 0), etc, store(flags, 2), store(step, 1)}},
             {"player away", {{step, 1}, {event, 3}}, {}, {}, only()},
             {"player returns", {{step, 1}, {player_zone, 1}}, {}, {}, only({{flags, 9}, {step, 0}})},
         });
    const Values waits{state, {0, 0}};
    // A request adds bit 0x80 to the saved progress, turning 1 into 0x81; the set-up test begins
    // at stage 1 from that same bit. The reward moves to stage 3, or straight to 4 if the gate is
    // already open.
    play({"stage-a", 0x80130484, {self}, {{ran_out, 255}, {state, {2, 1}}, {tally_progress, 1}}},
         {
             {"speaking", {ran_out, 0}, {}, {}, only()},
             {"request", {}, {}, {}, only({waits, {stage, 1}, {tally_progress, 0x81}})},
             {"reminder", {stage, 1}, {}, {}, only(waits)},
             {"reward", {stage, 2}, {}, {}, only({waits, {stage, 3}})},
             {"reward, gate open", {{stage, 2}, {gate_progress, 255}}, {}, {}, only({waits, {stage, 4}})},
         });
}

TEST(Keepers, GateKeeperConverses) {
    constexpr Place frozen = mem.u8(0x800BF809);
    // Without a gate its trigger would be the byte at 0x5E.
    const Values no_gate{{companion, 0}, {mem.u8(0x5E), 1}}, scene{{companion, other}, {reached, 1}};
    // Until stage 3 the gate's reached byte starts the talk and an event does nothing. Once the
    // gate is open this is reversed: reached is ignored and an event opens the scene.
    play({"stage-a", 0x801305AC, {self}, scene},
         {
             {"first time", {}, {}, {{start_script, self, 0x8014661C}}, only({{status, 1}, {state, 1}})},
             {"again", {stage, 2}, {}, {{start_script, self, 0x80146604}}},
             {"not reached", {{reached, 0}, {event, 3}}, {}, {}, only()},
             {"no gate", no_gate, {}, {}, only()},
             {"open", {stage, 3}, {}, {}, only()},
             {"open, spoken to", {{stage, 3}, {event, 3}}, {}, {{begin_scene, 1, 2}, {start_script, self, 0x80146604}}},
         });
    // All three are cleared together when a talk ends. If reached stayed at 1, the waiting handler
    // would start the script again at once.
    const Values freed{{state, 0}, {reached, 0}, {frozen, 0}};
    // The stage advances even without a gate, and just the write to the gate's own byte is left
    // out. At stage 3 the state alone is reset, so reached and frozen keep their values.
    play({"stage-a", 0x801306A4, {self}, {scene, {ran_out, 255}, {state, 2}, {frozen, 1}}},
         {
             {"speaking", {ran_out, 0}, {}, {}, only()},
             {"request", {}, {}, {}, only({freed, {stage, 1}})},
             {"reminder", {stage, 1}, {}, {}, only(freed)},
             {"opening", {stage, 2}, {}, {}, only({freed, {stage, 3}, {flags, 9}})},
             {"open", {stage, 3}, {}, {}, only({state, 0})},
             {"no gate", no_gate, {}, {}, only({{state, 0}, {frozen, 0}, {stage, 1}})},
         });
}

TEST(Keepers, TiltTheGate) {
    // Two halfwords sit side by side here: the change per call at +0x4E and the limit at +0x50.
    constexpr Place ramp = other.s16(0x4E), pitch = other.s16(0x54);
    // The argument's low bits choose the move: 0 drops, 1 lifts a little, 2 lifts fully. Bit 0x80
    // makes the finished result 3 instead of 1, and 0 means still moving. Dropping adds 12 a call,
    // so -13 becomes -1, and -5 would pass 0 and is held there. Lifting from -672 by -16 gives
    // -688, which is stored first and then pulled back to -682. With no gate the command reports
    // itself finished at once, so a script never waits for one.
    play({"stage-a", 0x8012FF00, {self}, {companion, other}},
         {
             {"drop", {argument, 0x80}, {}, {}, only({script_step, 1}), 0},
             {"lift a little", {argument, 1}, {}, {{sound, 23, 13, 0}}, only({{script_step, 2}, {ramp, {-8, -48}}}), 0},
             {"lift fully", {argument, 2}, {}, {}, only({{script_step, 2}, {ramp, {-16, -682}}}), 0},
             {"unknown", {argument, 0x83}, {}, {}, only(), 0},
             {"dropping", {{script_step, 1}, {pitch, -13}}, {}, {}, only({pitch, -1}), 0},
             {"shut", {{script_step, 1}, {pitch, -5}}, {}, {{sound, 24, 26, 0}}, only({pitch, 0}), 1},
             {"lifting", {{script_step, 2}, {ramp, {-8, -48}}, {pitch, -39}}, {}, {}, only({pitch, -47}), 0},
             {"lifted",
              {{script_step, 2}, {ramp, {-16, -682}}, {pitch, -672}, {argument, 0x82}},
              {},
              {},
              only({pitch, -682}),
              3},
             {.name = "clamps to the limit that it read",
              .given = {{script_step, 2}, {ramp, {-16, -682}}, {pitch, -672}},
              .accesses = {etc, load(pitch), load(ramp), store(pitch, -688), load(other.s16(0x50)), store(pitch, -682),
                           load(argument)}},
             {"no gate", {{companion, 0}, {argument, 1}}, {}, {}, only(), 1, {}},
             {"no gate, branching", {{companion, 0}, {script_step, 2}, {argument, 0x82}}, {}, {}, only(), 3, {}},
         });
}

}  // namespace
}  // namespace test::talkers
