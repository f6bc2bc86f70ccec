# Units left out of the unity batches: each defines a file-local name that a neighbour in its batch defines
# too. Renaming the clash lets a unit back into its batch; a new clash fails the build, and is renamed or
# listed here.
set(HG_UNITY_SKIP
)
