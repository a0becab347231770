"""Load cases past one machine: a Dask DataFrame of a few hundred thousand
load cases in sixteen partitions, mapped through Laminate.first_ply_failure
on a local cluster of two worker processes (one thread each), gives the
in-process call's numbers bit for bit, every case once."""

import os

import numpy as np
import pytest

import plyrupt

RESULTANTS = ["nx", "ny", "nxy", "mx", "my", "mxy"]
CASES = 300_000


def _dask():
    """dask.dataframe, distributed and pandas, or a skip with a message (a
    failure under CI=true) where Debian's packages are missing."""
    try:
        import dask.dataframe as dd
        import distributed
        import pandas as pd
    except ImportError as missing:
        if os.environ.get("CI") == "true":
            pytest.fail(f"{missing}: Debian's python3-dask, python3-distributed and "
                        "python3-pandas are needed, and CI=true requires them")
        pytest.skip(f"{missing}: install python3-dask and python3-distributed")
    return dd, distributed, pd


def first_ply_of_partition(frame, laminate):
    """What each worker runs on its partition: the first-ply failure of its
    rows, one thread, the element id kept to find each row again."""
    import pandas as pd

    found = laminate.first_ply_failure(frame[RESULTANTS].to_numpy(), "tsai-wu", threads=1)
    return pd.DataFrame({"element": frame["element"].to_numpy(), "ratio": found["ratio"],
                         "ply": found["ply"], "face": found["face"], "mode": found["mode"]},
                        index=frame.index)


def test_a_cluster_gives_the_in_process_numbers_for_every_case():
    dd, distributed, pd = _dask()
    rng = np.random.default_rng(2026)
    frame = pd.DataFrame(rng.uniform(-500.0, 500.0, (CASES, 6)), columns=RESULTANTS)
    frame.insert(0, "element", np.arange(CASES, dtype=np.int64))
    laminate = plyrupt.Laminate("[0/45/-45/90]s", plyrupt.material("as4-3501-6"), 0.125)
    want = laminate.first_ply_failure(frame[RESULTANTS].to_numpy(), "tsai-wu")

    # The workers start as new processes: they find this file's function
    # (pickled by name) and the module the way this process did.
    here = os.path.dirname(os.path.abspath(__file__))
    os.environ["PYTHONPATH"] = os.pathsep.join(
        [here] + [p for p in os.environ.get("PYTHONPATH", "").split(os.pathsep) if p])
    meta = pd.DataFrame({"element": pd.Series(dtype="int64"), "ratio": pd.Series(dtype="float64"),
                         "ply": pd.Series(dtype=want["ply"].dtype),
                         "face": pd.Series(dtype=want["face"].dtype),
                         "mode": pd.Series(dtype=want["mode"].dtype)})
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                  dashboard_address=None) as cluster, distributed.Client(cluster):
        table = dd.from_pandas(frame, npartitions=16)
        assert table.npartitions == 16
        got = table.map_partitions(first_ply_of_partition, laminate, meta=meta).compute()

    # Every case once: a dropped or doubled partition shows here.
    got = got.sort_values("element")
    np.testing.assert_array_equal(got["element"].to_numpy(), np.arange(CASES))
    np.testing.assert_array_equal(got["ratio"].to_numpy().view(np.uint64),
                                  np.asarray(want["ratio"]).view(np.uint64))
    for key in ("ply", "face", "mode"):
        np.testing.assert_array_equal(got[key].to_numpy(), want[key])
