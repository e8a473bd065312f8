-- ---- An order's discounts: the agent's rights, the customer's, the conditions, Suframa ----
ALTER TABLE korva_ven.condicao_desconto
  ADD COLUMN IF NOT EXISTS desconto_promocional     numeric(7,4),
  ADD COLUMN IF NOT EXISTS desconto_promocional_ate numeric(7,4),
  ADD COLUMN IF NOT EXISTS desconto_especial        numeric(7,4),
  ADD COLUMN IF NOT EXISTS desconto_especial_ate    numeric(7,4),
  ADD COLUMN IF NOT EXISTS desconto_financeiro_ate  numeric(7,4);
-- Columns of the host's table korva_fin.representante that sales reads.
ALTER TABLE korva_fin.representante
  ADD COLUMN IF NOT EXISTS desconto_promocional numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto_concedido   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto_especial    numeric(1) DEFAULT 0;
-- Columns of the host's table korva_ven.item_grupo_icms that sales reads.
ALTER TABLE korva_ven.item_grupo_icms
  ADD COLUMN IF NOT EXISTS desconto_suframa numeric(7,4);
