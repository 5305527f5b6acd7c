// Game object types land here.
