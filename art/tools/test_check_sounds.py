"""The sound check's own cases: what counts as a seam."""
import math
import unittest

from check_sounds import seam_problem

RATE = 44100


def sine(cycles_per_second, seconds):
    return [0.5 * math.sin(2 * math.pi * cycles_per_second * i / RATE) for i in range(round(seconds * RATE))]


class Seams(unittest.TestCase):
    def test_a_tone_of_whole_cycles_loops_and_one_cut_mid_cycle_clicks(self):
        self.assertIsNone(seam_problem([sine(441, 1.0)], RATE))  # 441 whole cycles; then a quarter more
        self.assertIn("clicks", seam_problem([sine(441, 441.25 / 441)], RATE))

    def test_a_beat_that_rests_before_its_downbeat_loops(self):
        beat = [0.0] * 2000 + sine(882, 0.2) + [0.0] * 8000
        fade = [v * max(0.0, 1 - i / 8000) for i, v in enumerate(beat)]
        self.assertIsNone(seam_problem([fade], RATE))

    def test_every_channel_is_checked(self):
        self.assertIn("clicks", seam_problem([sine(441, 1.0), sine(441, 441.25 / 441)], RATE))


if __name__ == "__main__":
    unittest.main()
