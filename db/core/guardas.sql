-- Each kind's guard on every declared table without an exception, after
-- every concern's grants (a guard takes rights away).
SELECT korva.aplica_guardas();
