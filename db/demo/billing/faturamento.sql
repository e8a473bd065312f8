-- Billing demo: load lists of the meatpacking plant in every state, the day's
-- invoices in the states of the panel and the day opened for invoicing; a
-- second company of another business line. Dates are relative to the day the
-- demo is loaded; korva.demo_avanca() moves them to a later day.

-- The day the demo's dates stand on.
CREATE TABLE korva.demo_carga (dia pg_catalog.date NOT NULL);
INSERT INTO korva.demo_carga VALUES (date_trunc('day', korva.sysdate())::pg_catalog.date);

-- An access key of the demo's own documents with the month of day.
CREATE FUNCTION korva.demo_rechave(p_chave varchar, p_dia timestamp without time zone) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_chave ~ '^[0-9]{44}$' AND p_dia IS NOT NULL
              THEN overlay(substr(p_chave, 1, 43) PLACING to_char(p_dia, 'YYMM') FROM 3 FOR 4)
                   || korva_nfe.digito_chave(overlay(substr(p_chave, 1, 43) PLACING to_char(p_dia, 'YYMM') FROM 3 FOR 4))
              ELSE p_chave END
$$;

-- Moves every demo date forward by the whole days since the demo's day: each
-- date of every table by the same days, so that each keeps its distance to
-- the others and to the clock, as if the demo were loaded today. The owner
-- runs it (korva --demo at each start).
CREATE FUNCTION korva.demo_avanca() RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
  dias integer;
  t record;
  tem boolean;
BEGIN
  SELECT date_trunc('day', korva.sysdate())::pg_catalog.date - dia INTO dias FROM korva.demo_carga;
  IF dias IS NULL OR dias <= 0 THEN
    RETURN 0;
  END IF;
  -- The keys of the demo's documents that carry the month of their
  -- emission, before their dates move (the suppliers' too).
  CREATE TEMP TABLE IF NOT EXISTS demo_chave (antiga varchar PRIMARY KEY, nova varchar NOT NULL);
  TRUNCATE demo_chave;
  INSERT INTO demo_chave
  SELECT DISTINCT ON (chave) chave, korva.demo_rechave(chave, dia + dias * interval '1 day')
    FROM (SELECT chave_acesso, data_emissao FROM korva_nfe.nota_fiscal
          UNION ALL SELECT chave_acesso, data_emissao FROM korva_fis.mdfe
          UNION ALL SELECT chave_acesso, data_emissao FROM korva_fis.cte
          UNION ALL SELECT chave_acesso, data_emissao FROM korva_pdv.cupom
          UNION ALL SELECT chave_acesso_nfe, data_emissao FROM korva_mat.nota_entrada) d (chave, dia)
   WHERE chave ~ '^[0-9]{44}$' AND substr(chave, 3, 4) = to_char(dia, 'YYMM');
  DELETE FROM demo_chave WHERE antiga = nova;
  -- Each table's dates, through a far day so that no two rows meet on a
  -- unique date on the way; the tables' own rules stay out of it, as only
  -- dates and the keys that carry them change.
  FOR t IN
    SELECT c.oid::regclass AS tabela,
           string_agg(format('%I = %I + %s', a.attname, a.attname,
                             CASE WHEN a.atttypid = 'date'::regtype THEN '$1' ELSE '$1 * interval ''1 day''' END),
                      ', ') AS datas
      FROM pg_catalog.pg_class c
      JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace
      JOIN pg_catalog.pg_attribute a ON a.attrelid = c.oid
     WHERE n.nspname LIKE 'korva%' AND c.relkind = 'r' AND c.oid <> 'korva.demo_carga'::regclass
       AND a.attnum > 0 AND NOT a.attisdropped AND a.attgenerated = ''
       AND a.atttypid IN ('date'::regtype, 'timestamp'::regtype, 'timestamptz'::regtype)
     GROUP BY c.oid
  LOOP
    EXECUTE format('SELECT EXISTS (SELECT 1 FROM %s)', t.tabela) INTO tem;
    CONTINUE WHEN NOT tem;
    EXECUTE format('ALTER TABLE %s DISABLE TRIGGER USER', t.tabela);
    EXECUTE format('UPDATE %s SET %s', t.tabela, t.datas) USING dias + 36500;
    EXECUTE format('UPDATE %s SET %s', t.tabela, t.datas) USING -36500;
    EXECUTE format('ALTER TABLE %s ENABLE TRIGGER USER', t.tabela);
  END LOOP;
  -- A key carries the month of its document's emission, wherever it is kept.
  IF EXISTS (SELECT 1 FROM demo_chave) THEN
    FOR t IN
      SELECT c.oid::regclass AS tabela, a.attname AS coluna
        FROM pg_catalog.pg_class c
        JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace
        JOIN pg_catalog.pg_attribute a ON a.attrelid = c.oid
       WHERE n.nspname LIKE 'korva%' AND c.relkind = 'r' AND a.attnum > 0 AND NOT a.attisdropped
         AND a.attname LIKE '%chave%' AND a.atttypid IN ('varchar'::regtype, 'text'::regtype, 'bpchar'::regtype)
    LOOP
      EXECUTE format('SELECT EXISTS (SELECT 1 FROM %s x JOIN demo_chave m ON x.%I = m.antiga)', t.tabela, t.coluna)
        INTO tem;
      CONTINUE WHEN NOT tem;
      EXECUTE format('ALTER TABLE %s DISABLE TRIGGER USER', t.tabela);
      EXECUTE format('UPDATE %s x SET %I = m.nova FROM demo_chave m WHERE x.%I = m.antiga', t.tabela, t.coluna, t.coluna);
      EXECUTE format('ALTER TABLE %s ENABLE TRIGGER USER', t.tabela);
    END LOOP;
    UPDATE korva_fis.mdfe SET chave_acesso_digito = right(chave_acesso, 1) WHERE chave_acesso ~ '^[0-9]{44}$';
  END IF;
  UPDATE korva.demo_carga SET dia = dia + dias;
  RETURN dias;
END $$;

-- The plant searches at show and controls its invoicing dates.
UPDATE korva_ven.parametros
   SET ativar_controle_dt_faturamento = 1, pesquisa_automatica_romaneio = 0, tipo_nome_cliente = 'R'
 WHERE codigo_empresa = 1;
UPDATE korva_fis.empresa SET cep = '79000-000' WHERE codigo_empresa = 1;

INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, ramo_atividade, cep)
VALUES (2, 'Agropecuária Demonstração Ltda', 'Agro Demo', '11222333000262', 'AGRI', '79100-000');
INSERT INTO korva_ven.parametros (codigo_empresa, pesquisa_automatica_romaneio) VALUES (2, 0);
INSERT INTO korva_nfe.parametros (codigo_empresa) VALUES (2);

INSERT INTO korva_fis.modalidade_frete_nfe VALUES
  (0, 'Por conta do emitente'), (1, 'Por conta do destinatário'), (2, 'Por conta de terceiros'),
  (3, 'Próprio por conta do remetente'), (4, 'Próprio por conta do destinatário'), (9, 'Sem frete');
INSERT INTO korva_mat.estado VALUES ('.', 'Exterior'), ('MS', 'Mato Grosso do Sul'), ('SP', 'São Paulo'),
  ('PR', 'Paraná'), ('MT', 'Mato Grosso');
INSERT INTO korva_fin.especie_cobranca VALUES (1, 'Boleto', 'CO'), (2, 'Duplicata', 'CA');
INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (1, 'Venda');
INSERT INTO korva_fis.modelo_documento_efd VALUES (55, '55');
INSERT INTO korva_fin.regiao_venda VALUES (1, 'Capital'), (2, 'Interior');
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, cnpj, gera_mdfe_automatico)
VALUES (1, 'Transportes Pantanal Ltda', '22333444000262', 1), (2, 'Rodoviário Cerrado S.A.', '33444555000181', 0);
-- The tax number in both columns: the MDF-e check reads cgc, the automatic
-- MDF-e and third-party carrier checks read cnpj.
UPDATE korva_ven.transportadora SET cgc = cnpj;
UPDATE korva_fis.empresa SET cgc = cnpj WHERE cgc IS NULL;
INSERT INTO korva_fro.equipamento VALUES (1, 'Volvo FH 540 baú frigorífico', 'ABC1D23', 28000),
  (2, 'Scania R450 carreta', 'XYZ9K87', 32000);
INSERT INTO korva_rh.funcionario (username, codigo_funcionario, nome)
VALUES ('MOTORISTA1', 101, 'João da Silva'), ('AJUDANTE1', 102, 'Pedro Souza');
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, endereco, numero, cidade, uf) VALUES
  (1, 'Supermercado Bom Preço Ltda', 'Bom Preço', 'Av. Afonso Pena', '1200', 'Campo Grande', 'MS'),
  (2, 'Açougue Boi Gordo ME', 'Boi Gordo', 'Rua 14 de Julho', '55', 'Campo Grande', 'MS'),
  (3, 'Rede Carne Nobre S.A.', 'Carne Nobre', 'Rua Augusta', '900', 'São Paulo', 'SP'),
  (4, 'Churrascaria Fogo Bravo Ltda', 'Fogo Bravo', 'Av. Brasil', '300', 'Dourados', 'MS');

-- Load lists, their orders (one item each to invoice) and invoices.
DO $$
DECLARE
  hoje timestamp := date_trunc('day', korva.sysdate());
  r    integer := 1000;
  p    integer := 5000;
  n    integer := 9000;
  -- Load lists of today: (number, company, plate, UF, seal, modality, released by, situation, orders, invoiced, invoice state)
  c    record;
BEGIN
  FOR c IN SELECT * FROM (VALUES
      -- pending: transport data missing
      (1, 1, NULL,      NULL, NULL,   0, NULL,         'A', 3, 0, NULL),
      (2, 1, 'QWE4R56', 'MS', NULL,   0, NULL,         'A', 2, 0, NULL),
      (3, 1, NULL,      NULL, NULL,   1, NULL,         'A', 1, 0, NULL),
      (4, 1, NULL,      NULL, NULL,   9, NULL,         'A', 2, 0, NULL),
      -- apt to invoice
      (5, 1, 'ABC1D23', 'MS', 'L-5501', 0, NULL,       'A', 2, 0, NULL),
      (6, 1, NULL,      NULL, 'L-5502', 9, NULL,       'A', 1, 0, NULL),
      (7, 1, NULL,      NULL, NULL,   0, 'SUPERVISOR', 'A', 1, 0, NULL),
      -- invoiced, not all authorised; authorised
      (8, 1, 'XYZ9K87', 'SP', 'L-5503', 0, NULL,       'A', 2, 2, 'G'),
      (9, 1, 'ABC1D23', 'MS', 'L-5504', 0, NULL,       'A', 2, 2, 'I'),
      -- cancelled: never listed
      (10, 1, NULL,     NULL, NULL,   0, NULL,         'C', 1, 0, NULL),
      -- the agribusiness company
      (11, 2, NULL,     NULL, NULL,   0, NULL,         'A', 2, 0, NULL),
      (12, 2, 'MNB3V21', 'PR', 'L-7001', 0, NULL,      'A', 1, 0, NULL)
    ) AS t(seq, empresa, placa, uf, lacre, modalidade, liberado, situacao, pedidos, faturados, nota) LOOP
    INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, placa_veiculo,
                                    uf_placa, numero_lacre, codigo_modalidade_frete, usuario_liberacao_faturamento,
                                    sequencial_transportadora, codigo_veiculo, codigo_motorista, codigo_entregador,
                                    sequencial_regiao_venda, valor_frete, observacoes)
    VALUES (r + c.seq, c.empresa, hoje + interval '7 hours' + c.seq * interval '10 minutes', hoje, c.situacao,
            c.placa, c.uf, c.lacre, c.modalidade, c.liberado,
            CASE WHEN c.placa IS NOT NULL THEN 1 + c.seq % 2 END, CASE WHEN c.placa IS NOT NULL THEN 1 + c.seq % 2 END,
            CASE WHEN c.placa IS NOT NULL THEN 101 END, CASE WHEN c.placa IS NOT NULL THEN 102 END,
            1 + c.seq % 2, 0.12, 'Carga ' || c.seq || ' - entrega até as 14h');
    FOR i IN 1..c.pedidos LOOP
      p := p + 1;
      INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                                    id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente,
                                    codigo_modalidade_frete, data_emissao, data_entrega, valor_total,
                                    despesa_adicional, observacao_nota, ordem_carregamento)
      VALUES (p, c.empresa, 20000 + p, r + c.seq, CASE WHEN i <= c.faturados THEN 'F' ELSE 'A' END,
              1 + i % 2, 1, 1 + (p % 4), c.modalidade, hoje - interval '1 day', hoje, 1500 + 37 * p % 900,
              CASE WHEN i = 1 THEN 25 ELSE 0 END,
              CASE WHEN i = 1 THEN 'Entregar pela doca 2' END, i);
      -- Ten boxes sold by the unit, so that the line carries the order's value.
      INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, quantidade, quantidade_faturar,
                                         quantidade_peso, expedido, tipo_unidade_medida, valor_unitario)
      VALUES (p, p, 10, 10, 250 + p % 50, 1, 'U', (1500 + 37 * p % 900) / 10.0);
      IF i <= c.faturados THEN
        n := n + 1;
        INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, codigo_empresa)
        VALUES (n, CASE WHEN c.nota = 'I' THEN 'A' ELSE 'P' END, 1, c.empresa);
        INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, sequencial_pedido,
                                          sequencial_romaneio, origem, situacao, numero_nota, serie, especie,
                                          codigo_modelo_documento, codigo_cliente, data_emissao, data_saida)
        VALUES (n, n, c.empresa, p, r + c.seq, 'A', CASE WHEN c.nota = 'I' THEN 'I' ELSE (CASE WHEN i = 1 THEN 'I' ELSE c.nota END) END,
                n - 8000, '1', 'NFe', 55, 1 + (p % 4), hoje, hoje);
      END IF;
    END LOOP;
  END LOOP;

  -- A child load list of the apt one: its orders count for the master.
  INSERT INTO korva_ven.romaneio (sequencial_romaneio, sequencial_romaneio_mestre, codigo_empresa, data, situacao)
  VALUES (r + 20, r + 5, 1, hoje + interval '9 hours', 'A');
  p := p + 1;
  INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                                id_especie_cobranca, codigo_cliente, data_emissao, valor_total)
  VALUES (p, 1, 20000 + p, r + 20, 'A', 1, 2, hoje - interval '1 day', 980);
  INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, quantidade, quantidade_faturar, expedido)
  VALUES (p, p, 4, 4, 1);

  -- The authorised load list has its manifest.
  INSERT INTO korva_fis.mdfe (id_mdfe, sequencial_romaneio, codigo_empresa, situacao_mdfe, numero_mdfe, serie, modelo,
                              forma_emissao, data_emissao, emitente, valor_total, peso_total)
  VALUES (1, r + 9, 1, 'A', 301, '1', '58', 1, hoje + interval '11 hours', 'Frigorífico Demonstração Ltda', 3400, 540);

  -- More invoices of the day, one per state of the panel, on an invoiced load list.
  INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, uf_placa,
                                  numero_lacre, sequencial_transportadora)
  VALUES (r + 30, 1, hoje + interval '6 hours', 'A', 'PLK2J34', 'MS', 'L-5599', 2);
  FOR c IN SELECT * FROM (VALUES ('A', 1, 0), ('A', 1, 0), ('D', 1, 0), ('P', 1, 0), ('P', 2, 0), ('P', 2, 3),
                                 ('G', 1, 0), ('C', 1, 0)) AS t(nf, forma, antes) LOOP
    p := p + 1;
    n := n + 1;
    INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                                  id_especie_cobranca, codigo_cliente, data_emissao, valor_total)
    VALUES (p, 1, 20000 + p, r + 30, 'F', 1, 3, hoje - interval '1 day', 2100);
    INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, quantidade, quantidade_faturar,
                                       valor_unitario)
    VALUES (p, p, 8, 8, 262.50);
    INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, codigo_empresa)
    VALUES (n, c.nf, c.forma, 1);
    INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, sequencial_pedido,
                                      sequencial_romaneio, origem, situacao, numero_nota, serie, especie,
                                      codigo_modelo_documento, codigo_cliente, data_emissao, data_saida)
    VALUES (n, n, 1, p, r + 30, 'A', CASE WHEN c.nf = 'A' THEN 'I' ELSE 'G' END, n - 8000, '1', 'NFe', 55, 3,
            hoje - c.antes * interval '1 day', hoje - c.antes * interval '1 day');
  END LOOP;

  -- A load list of yesterday, already authorised.
  INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, uf_placa,
                                  numero_lacre, sequencial_transportadora)
  VALUES (r + 40, 1, hoje - interval '1 day' + interval '8 hours', 'A', 'ABC1D23', 'MS', 'L-5480', 1);
  p := p + 1;
  n := n + 1;
  INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                                id_especie_cobranca, codigo_cliente, data_emissao, valor_total)
  VALUES (p, 1, 20000 + p, r + 40, 'F', 2, 4, hoje - interval '2 days', 1750);
  INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, quantidade, quantidade_faturar,
                                     valor_unitario)
  VALUES (p, p, 6, 6, 291.6667);
  INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, codigo_empresa) VALUES (n, 'A', 1, 1);
  INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, sequencial_pedido,
                                    sequencial_romaneio, origem, situacao, numero_nota, serie, especie,
                                    codigo_modelo_documento, codigo_cliente, data_emissao, data_saida)
  VALUES (n, n, 1, p, r + 40, 'A', 'I', n - 8000, '1', 'NFe', 55, 4, hoje - interval '1 day', hoje - interval '1 day');

  -- The day is open for invoicing.
  INSERT INTO korva_fis.controle_data_faturamento (id_controle_data_faturamento, codigo_empresa, data_faturamento,
                                                   usuario_abertura, data_abertura, situacao)
  VALUES (nextval('korva_fis.sq_controle_data_faturamento'), 1, hoje, 'SUPERVISOR', hoje + interval '6 hours', 'A');
  PERFORM setval('korva_ven.sq_romaneio', r + 100);
END $$;

-- ---- Invoiced-documents list and outbound layouts ----
UPDATE korva.config_korva SET imprime_nota_saida = 'ex_impressao_nota_saida_lumovask', controla_formulario = 0;
INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 0);
