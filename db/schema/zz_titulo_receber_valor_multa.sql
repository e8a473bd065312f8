-- The fine as what it is: MULTA is a rate (% of what is open at the due
-- date); VALOR_MULTA the amount charged once after the due date where the
-- company fixes the fine as an amount (CALCULO_MULTA 'METODO_C'), too wide
-- for MULTA's numeric(7,4) on a large title (50.000,00 at 2 % is 1.000,00).
ALTER TABLE korva_fin.titulo_receber ADD COLUMN IF NOT EXISTS valor_multa numeric(15,2);
