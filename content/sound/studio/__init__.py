"""What every sound is made with. The other modules import from here alone, which the baker's cache relies on."""
