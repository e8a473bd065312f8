-- korva_mat.pkg_nota_saida__abrir_data_faturamento(empresa, data): opens the company's invoicing day (its control row made when missing); an open day is refused.
CREATE FUNCTION korva_mat.pkg_nota_saida__abrir_data_faturamento(p_codigo_empresa numeric, p_data_faturamento timestamp without time zone)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_dia timestamp(0) without time zone := pg_catalog.date_trunc('day', p_data_faturamento);
BEGIN
  INSERT INTO korva_fis.controle_data_faturamento AS c
         (id_controle_data_faturamento, codigo_empresa, data_faturamento, usuario_abertura, data_abertura, situacao)
  VALUES (nextval('korva_fis.sq_controle_data_faturamento'), p_codigo_empresa, v_dia,
          upper(session_user), korva.sysdate(), 'A')
  ON CONFLICT (codigo_empresa, data_faturamento) DO UPDATE
     SET usuario_abertura = EXCLUDED.usuario_abertura,
         data_abertura = EXCLUDED.data_abertura,
         usuario_fechamento = NULL,
         data_fechamento = NULL,
         situacao = 'A'
   WHERE c.situacao <> 'A';
  IF NOT FOUND THEN
    RAISE EXCEPTION 'A Data de Faturamento % já está aberta!', pg_catalog.to_char(v_dia, 'DD/MM/YYYY');
  END IF;
END $$;

-- korva_mat.pkg_nota_saida__fechar_data_faturamento(empresa, data): closes the company's open invoicing day; a day that is not open is refused.
CREATE FUNCTION korva_mat.pkg_nota_saida__fechar_data_faturamento(p_codigo_empresa numeric, p_data_faturamento timestamp without time zone)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_dia timestamp(0) without time zone := pg_catalog.date_trunc('day', p_data_faturamento);
BEGIN
  UPDATE korva_fis.controle_data_faturamento
     SET situacao = 'F', usuario_fechamento = upper(session_user), data_fechamento = korva.sysdate()
   WHERE codigo_empresa = p_codigo_empresa
     AND data_faturamento = v_dia
     AND situacao = 'A';
  IF NOT FOUND THEN
    RAISE EXCEPTION 'A Data de Faturamento % não está aberta!', pg_catalog.to_char(v_dia, 'DD/MM/YYYY');
  END IF;
END $$;

-- korva_mat.pkg_nota_saida__numero_impresso(nota, serie, nota_saida): raises the refusal of a printed number already held by another printed invoice of the company, species and series (the unique index over printed numbers), naming the number.
CREATE FUNCTION korva_mat.pkg_nota_saida__numero_impresso(p_nota numeric, p_serie varchar,
                                                           p_sequencial_nota_saida numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  n record;
BEGIN
  SELECT codigo_empresa, especie INTO n FROM korva_mat.nota_saida WHERE sequencial_nota_saida = p_sequencial_nota_saida;
  RAISE EXCEPTION USING ERRCODE = 'unique_violation',
    MESSAGE = format('Já existe uma nota fiscal impressa com o número %s (empresa %s, espécie %s, série %s).',
                     to_char(p_nota, 'FM999999999999'), to_char(n.codigo_empresa, 'FM999999999999'),
                     coalesce(n.especie, ''), coalesce(p_serie, ''));
END $$;

-- korva_mat.pkg_nota_saida__atualiza_nota(nota, nota_saida, pedido, empresa, situacao_lida, nota_lida): marks a printed invoice 'I' in series '1' with its form number, dates the order's printing, renumbers the order's non-advance titles of this invoice (or of none) as the number followed by the old number from its "-" on, and stores the number as the company's last form number; all only while the invoice still has the state and number the print read (its row locked), else nothing and false: another print numbered it meanwhile. The caller commits.
CREATE FUNCTION korva_mat.pkg_nota_saida__atualiza_nota(p_nota numeric, p_sequencial_nota_saida numeric,
                                                        p_sequencial_pedido numeric, p_empresa numeric,
                                                        p_situacao_lida varchar, p_nota_lida numeric)
RETURNS boolean
LANGUAGE plpgsql AS $$
BEGIN
  BEGIN
    UPDATE /*PRG#4492*/ korva_mat.nota_saida
       SET situacao = 'I',
           serie = '1',
           nota_saida = p_nota
     WHERE sequencial_nota_saida = p_sequencial_nota_saida
       AND situacao IS NOT DISTINCT FROM p_situacao_lida
       AND nota_saida IS NOT DISTINCT FROM p_nota_lida;
  EXCEPTION WHEN unique_violation THEN
    PERFORM korva_mat.pkg_nota_saida__numero_impresso(p_nota, '1', p_sequencial_nota_saida);
  END;
  IF NOT FOUND THEN
    RETURN false;
  END IF;
  UPDATE /*PRG#4492*/ korva_ven.pedido
     SET data_impressao_nota = korva.sysdate()
   WHERE sequencial_pedido = p_sequencial_pedido;
  PERFORM korva_mat.pkg_nota_saida__renumera_titulos(p_nota, p_sequencial_pedido, p_sequencial_nota_saida, true);
  UPDATE /*PRG#4492*/ korva_mat.nota_saida_sequencia
     SET sequencia_nota = p_nota
   WHERE codigo_empresa = p_empresa;
  RETURN true;
END $$;

-- ---- Print data sets ----
-- korva_mat.pkg_nota_saida__numero_titulo(nota, antigo): a title's number after its invoice is printed as nota: the form number followed by the old number from its "-" on (the whole old number when it has none).
CREATE FUNCTION korva_mat.pkg_nota_saida__numero_titulo(p_nota numeric, p_antigo varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  -- orafce's SUBSTR takes position 0 (no "-") as 1: the whole old number follows.
  SELECT (TO_CHAR(p_nota, 'FM999999999999')
          || coalesce(oracle.substr(p_antigo, korva.pos(p_antigo, '-')::integer, length(p_antigo)), ''))::varchar
$$;

-- korva_mat.pkg_nota_saida__renumera_titulos(nota, pedido, nota_saida, so_normais): numbers the order's titles of this invoice (or of none), advance titles too unless so_normais, as the form number followed by the old number from its "-" on (the whole old number when it has none).
CREATE FUNCTION korva_mat.pkg_nota_saida__renumera_titulos(p_nota numeric, p_sequencial_pedido numeric,
                                                           p_sequencial_nota_saida numeric, p_so_normais boolean)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  -- The owner's, for users without ALTERAR_TITULO: only an invoice of a company the user works in.
  PERFORM korva_mat.pkg_nota_saida__confere_renumeracao(p_sequencial_nota_saida, NULL);
  UPDATE /*PRG#4492*/ korva_fin.titulo_receber t
     SET numero_titulo = korva_mat.pkg_nota_saida__numero_titulo(p_nota, t.numero_titulo)
   WHERE t.sequencial_titulo_receber IN (SELECT r.sequencial_titulo_receber
                                           FROM korva_fin.relacionamento_titulo_receber r
                                          WHERE r.sequencial_pedido = p_sequencial_pedido
                                            AND (NOT p_so_normais OR coalesce(r.titulo_adiantamento, 0) = 0)
                                            AND coalesce(r.sequencial_nota_saida, p_sequencial_nota_saida)
                                                = p_sequencial_nota_saida);
END $$;

-- korva_mat.pkg_nota_saida__atualiza_notac(serie, especie, nota, nota_saida, pedido, empresa, situacao_lida, nota_lida): marks a printed invoice 'I' with its series, species and form number, dates the order's printing, renumbers the order's titles of this invoice (advance titles too), stores the number as the company's last one and writes it into the invoice's entity account entries; all only while the invoice still has the state and number the print read (its row locked), else nothing and false: another print numbered it meanwhile. The caller commits.
CREATE FUNCTION korva_mat.pkg_nota_saida__atualiza_notac(p_serie varchar, p_especie varchar, p_nota numeric,
                                                         p_sequencial_nota_saida numeric, p_sequencial_pedido numeric,
                                                         p_empresa numeric, p_situacao_lida varchar,
                                                         p_nota_lida numeric)
RETURNS boolean
LANGUAGE plpgsql AS $$
BEGIN
  BEGIN
    UPDATE /*PRG#4492*/ korva_mat.nota_saida
       SET situacao = 'I',
           serie = p_serie,
           especie = p_especie,
           nota_saida = p_nota
     WHERE sequencial_nota_saida = p_sequencial_nota_saida
       AND situacao IS NOT DISTINCT FROM p_situacao_lida
       AND nota_saida IS NOT DISTINCT FROM p_nota_lida;
  EXCEPTION WHEN unique_violation THEN
    PERFORM korva_mat.pkg_nota_saida__numero_impresso(p_nota, p_serie, p_sequencial_nota_saida);
  END;
  IF NOT FOUND THEN
    RETURN false;
  END IF;
  UPDATE /*PRG#4492*/ korva_ven.pedido
     SET data_impressao_nota = korva.sysdate()
   WHERE sequencial_pedido = p_sequencial_pedido;
  PERFORM korva_mat.pkg_nota_saida__renumera_titulos(p_nota, p_sequencial_pedido, p_sequencial_nota_saida, false);
  UPDATE /*PRG#4492*/ korva_mat.nota_saida_sequencia
     SET sequencia_nota = p_nota
   WHERE codigo_empresa = p_empresa;
  UPDATE /*PRG#4492*/ korva_ven.conta_corrente_entidade
     SET documento = TO_CHAR(p_nota, 'FM999999999999')
   WHERE sequencial_nota_saida = p_sequencial_nota_saida
     AND documento <> TO_CHAR(p_nota, 'FM999999999999');
  RETURN true;
END $$;

-- korva_mat.pkg_nota_saida__atualiza_titulo(nota, pedido, nota_saida): only the renumbering of the order's titles of this invoice (advance titles too). The caller commits.
CREATE FUNCTION korva_mat.pkg_nota_saida__atualiza_titulo(p_nota numeric, p_sequencial_pedido numeric,
                                                          p_sequencial_nota_saida numeric)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM korva_mat.pkg_nota_saida__renumera_titulos(p_nota, p_sequencial_pedido, p_sequencial_nota_saida, false);
END $$;

-- ---- Manual invoices ----
-- korva_mat.pkg_nota_saida__marca_avulsa(nota, empresa, nota_saida, numera[, grava_uf, uf]): marks a printed manual invoice 'I' (with the form number when numera, with the client's state uf when grava_uf), renumbers every title linked to it by the title-number rule and stores the number as the company's last one. The caller commits, which ends the numbering lock.
CREATE FUNCTION korva_mat.pkg_nota_saida__marca_avulsa(p_nota numeric, p_empresa numeric,
                                                       p_sequencial_nota_saida numeric, p_numera boolean,
                                                       p_grava_uf boolean DEFAULT false, p_uf varchar DEFAULT NULL)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  BEGIN
    UPDATE /*PRG#7962*/ korva_mat.nota_saida
       SET situacao = 'I',
           nota_saida = CASE WHEN p_numera THEN p_nota ELSE nota_saida END,
           uf = CASE WHEN p_grava_uf THEN p_uf ELSE uf END
     WHERE sequencial_nota_saida = p_sequencial_nota_saida;
  EXCEPTION WHEN unique_violation THEN
    PERFORM korva_mat.pkg_nota_saida__numero_impresso(p_nota,
              (SELECT serie FROM korva_mat.nota_saida WHERE sequencial_nota_saida = p_sequencial_nota_saida),
              p_sequencial_nota_saida);
  END;
  PERFORM korva_mat.pkg_nota_saida__renumera_titulos_nota(p_nota, p_sequencial_nota_saida);
  UPDATE /*PRG#7962*/ korva_mat.nota_saida_sequencia
     SET sequencia_nota = p_nota
   WHERE codigo_empresa = p_empresa;
END $$;

-- korva_mat.pkg_nota_saida__marca_impressa(nota_saida, pedido, serie): marks an invoice printed under the number it has ('I' with the series) and dates its order's printing; a number another printed invoice of the company, species and series holds is refused. The caller commits.
CREATE FUNCTION korva_mat.pkg_nota_saida__marca_impressa(p_sequencial_nota_saida numeric, p_sequencial_pedido numeric,
                                                         p_serie varchar)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_nota numeric;
BEGIN
  BEGIN
    UPDATE korva_mat.nota_saida
       SET situacao = 'I',
           serie = p_serie
     WHERE sequencial_nota_saida = p_sequencial_nota_saida
    RETURNING nota_saida INTO v_nota;
  EXCEPTION WHEN unique_violation THEN
    SELECT nota_saida INTO v_nota FROM korva_mat.nota_saida WHERE sequencial_nota_saida = p_sequencial_nota_saida;
    PERFORM korva_mat.pkg_nota_saida__numero_impresso(v_nota, p_serie, p_sequencial_nota_saida);
  END;
  UPDATE korva_ven.pedido
     SET data_impressao_nota = korva.sysdate()
   WHERE sequencial_pedido = p_sequencial_pedido;
END $$;

-- korva_mat.pkg_nota_saida__marca_paquimbeira(nota, numero, controla_formulario): marks a printed invoice 'I' (series 'U' under the form's numbers) and stamps the number on the product current-account rows of its order's batches. The caller commits.
CREATE FUNCTION korva_mat.pkg_nota_saida__marca_paquimbeira(p_sequencial_nota_saida numeric, p_nota_saida numeric,
                                                            p_controla_formulario numeric)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE /*PRG#4492*/ korva_mat.nota_saida
     SET situacao = 'I',
         serie = CASE WHEN p_controla_formulario <> 0 THEN 'U' ELSE serie END
   WHERE sequencial_nota_saida = p_sequencial_nota_saida;
  UPDATE korva_ven.conta_corrente_produto c
     SET documento = p_nota_saida
   WHERE c.seq_conta_corrente IN (SELECT l.sequencial_conta_corrente
                                    FROM korva_mat.nota_saida n
                                    JOIN korva_ven.item_pedido ip ON ip.sequencial_pedido = n.sequencial_pedido
                                    JOIN korva_ven.item_pedido_lote l ON l.sequencial_item_pedido = ip.sequencial_item_pedido
                                   WHERE n.sequencial_nota_saida = p_sequencial_nota_saida);
END $$;
