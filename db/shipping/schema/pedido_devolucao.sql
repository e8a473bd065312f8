-- Columns of the host's table korva_fin.representante that shipping reads.
ALTER TABLE korva_fin.representante
  ADD COLUMN IF NOT EXISTS desconto_promocional     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto_concedido       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto_especial        numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS percentual_limite_pedido numeric(7,2);
-- A price table may take its floor from a base table.
ALTER TABLE korva_ven.tabela_preco
  ADD COLUMN IF NOT EXISTS sequencial_tabela_base numeric REFERENCES korva_ven.tabela_preco;

-- Commission species that reverse a commission (OPERACAO 'D'), and who
-- released an agent-account row and how.
ALTER TABLE korva_fin.especie_comissao
  ADD COLUMN IF NOT EXISTS operacao varchar(1);
-- Columns of the host's table korva_fin.conta_corrente_agente that shipping reads.
ALTER TABLE korva_fin.conta_corrente_agente
  ADD COLUMN IF NOT EXISTS tipo_liberacao varchar(1),
  ADD COLUMN IF NOT EXISTS usuario        varchar(30);

-- The customer's open post-dated cheques, read with its open titles.
CREATE INDEX IF NOT EXISTS cheque_pre_cliente_aberto ON korva_fin.cheque_pre (codigo_cliente) WHERE data_baixa IS NULL;

-- A customer's commercial section brings its own price table.
ALTER TABLE korva_ven.secao_comercial_cliente
  ADD COLUMN IF NOT EXISTS sequencial_tabela_preco numeric REFERENCES korva_ven.tabela_preco;
