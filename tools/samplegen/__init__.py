"""Generator of the sample program folder: our own lessons, word library, pictures and sounds."""
