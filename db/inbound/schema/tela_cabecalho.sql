-- ---- Inbound-invoice header: the category's switches, the parties and the lookups ----

CREATE INDEX IF NOT EXISTS recepcao_produto_entidade
  ON korva_ven.recepcao_produto (id_entidade, codigo_empresa);
CREATE INDEX IF NOT EXISTS nota_entrada_recepcao
  ON korva_mat.nota_entrada (id_recepcao_produto);
CREATE INDEX IF NOT EXISTS nota_entrada_numero_serie
  ON korva_mat.nota_entrada (nota_entrada, serie);

-- A producer's rural properties: whose they are and how the search names them.
ALTER TABLE korva_ven.v_propriedade_rural
  ADD COLUMN IF NOT EXISTS id_entidade        numeric,
  ADD COLUMN IF NOT EXISTS inscricao_produtor varchar(20),
  ADD COLUMN IF NOT EXISTS endereco           varchar(100);
CREATE INDEX IF NOT EXISTS v_propriedade_rural_entidade ON korva_ven.v_propriedade_rural (id_entidade);

-- Suppliers looked up by their tax number.
CREATE INDEX IF NOT EXISTS fornecedor_cgc ON korva_mat.fornecedor (cgc);

-- The entity's country (the entity register writes it): a Brazilian supplier's
-- plate takes the national mask.
ALTER TABLE korva_ven.entidade ADD COLUMN IF NOT EXISTS id_pais numeric;

-- A sales-commission closing an inbound invoice settles: the closing's
-- calculation and, in the configuration, the day the closings began.
ALTER TABLE korva_fin.conta_corrente_agente ADD COLUMN IF NOT EXISTS id_historico_calculo_comissao numeric;
CREATE INDEX IF NOT EXISTS nota_entrada_conta_corrente_agente ON korva_mat.nota_entrada (id_conta_corrente_agente);
