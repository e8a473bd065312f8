-- ---- Printing, preview and observations of the e-document centre ----
-- The company's print options: the manager's PDF printed by the workstation
-- instead of the manager's printer, and the stripe copy of cancelled NF-e.
ALTER TABLE korva_ven.parametros
  ADD COLUMN IF NOT EXISTS imprime_documento_pdf numeric(1),
  ADD COLUMN IF NOT EXISTS nfe_tarja_cancelada   numeric(1);
-- The documents' free-text observations the centre edits.
ALTER TABLE korva_fis.cte ADD COLUMN IF NOT EXISTS observacoes_gerais varchar(4000);
ALTER TABLE korva_fis.mdfe ADD COLUMN IF NOT EXISTS informacao_complementar varchar(4000);
