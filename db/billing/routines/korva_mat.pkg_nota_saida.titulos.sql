-- The invoicing roads that give receivable titles their invoice's number, for every user: owner routines (a user
-- without ALTERAR_TITULO may not renumber a title by hand, titulo_receber_cabecalho_confere), by the title-number
-- rule alone: the run's and the print's for an invoice or a load list of a company the user works in, the manual
-- invoice's for a printed one.

-- Refuses an invoice (or load list) outside the user's companies.
CREATE FUNCTION korva_mat.pkg_nota_saida__confere_renumeracao(p_sequencial_nota_saida numeric, p_romaneio numeric)
RETURNS void
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF p_sequencial_nota_saida IS NOT NULL AND NOT EXISTS (
       SELECT 1 FROM korva_mat.nota_saida n
        WHERE n.sequencial_nota_saida = p_sequencial_nota_saida AND korva.permissao_empresa(n.codigo_empresa) = 1) THEN
    RAISE EXCEPTION 'Usuário sem permissão na empresa da nota fiscal %.', p_sequencial_nota_saida USING ERRCODE = '42501';
  END IF;
  IF p_romaneio IS NOT NULL AND NOT EXISTS (
       SELECT 1 FROM korva_ven.romaneio r
        WHERE r.sequencial_romaneio = p_romaneio AND korva.permissao_empresa(r.codigo_empresa) = 1) THEN
    RAISE EXCEPTION 'Usuário sem permissão na empresa do romaneio %.', p_romaneio USING ERRCODE = '42501';
  END IF;
END $$;

-- A printed manual invoice's titles: every title linked to it takes the form number; only once the invoice is
-- marked printed (its printing marks it first).
CREATE FUNCTION korva_mat.pkg_nota_saida__renumera_titulos_nota(p_nota numeric, p_sequencial_nota_saida numeric)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM korva_mat.nota_saida n
                  WHERE n.sequencial_nota_saida = p_sequencial_nota_saida AND n.situacao = 'I') THEN
    RAISE EXCEPTION 'A nota fiscal % não está impressa.', p_sequencial_nota_saida USING ERRCODE = '42501';
  END IF;
  UPDATE /*PRG#7962*/ korva_fin.titulo_receber t
     SET numero_titulo = korva_mat.pkg_nota_saida__numero_titulo(p_nota, t.numero_titulo)
   WHERE t.sequencial_titulo_receber IN (SELECT r.sequencial_titulo_receber
                                           FROM korva_fin.relacionamento_titulo_receber r
                                          WHERE r.sequencial_nota_saida = p_sequencial_nota_saida);
END $$;

-- The invoices of a load list (and of its children) whose titles take their number: not printed, in production,
-- of a category with fiscal validity, with no text file yet; of the load list's own invoices only the first found
-- when p_so_primeira (the marchant run).
CREATE FUNCTION korva_mat.pkg_nota_saida__notas_renumeraveis(p_romaneio numeric, p_so_primeira boolean)
RETURNS TABLE (sequencial_nota_saida numeric, sequencial_pedido numeric, nota_saida numeric)
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
  SELECT x.sequencial_nota_saida, x.sequencial_pedido, x.nota_saida
    FROM (SELECT n.sequencial_nota_saida, n.sequencial_pedido, n.nota_saida
            FROM korva_mat.nota_saida n
            JOIN korva_ven.romaneio r ON r.sequencial_romaneio = n.sequencial_romaneio
            JOIN korva_ven.parametros pa ON pa.codigo_empresa = n.codigo_empresa
            JOIN korva_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = n.sequencial_categoria_pedido
           WHERE n.situacao <> 'I'
             AND pa.identificacao_ambiente_nfe = 1
             AND coalesce(cp.gera_doc_sem_validade_fiscal, 0) = 0
             AND NOT EXISTS (SELECT 1 FROM korva_mat.arquivo_texto_nfe a WHERE a.sequencial_nota_saida = n.sequencial_nota_saida)
             AND CASE WHEN p_so_primeira THEN r.sequencial_romaneio = p_romaneio
                      ELSE coalesce(r.sequencial_romaneio_mestre, r.sequencial_romaneio) = p_romaneio END
           LIMIT CASE WHEN p_so_primeira THEN 1 END) x
$$;

-- A receivable title's number after its invoice's: the invoice number followed by the old number from its "-" on;
-- a title of the anticipated ICMS-ST says so first.
CREATE FUNCTION korva_mat.pkg_nota_saida__numero_titulo_faturamento(p_nota numeric, p_antigo varchar, p_antecipado boolean)
RETURNS varchar
LANGUAGE sql IMMUTABLE SET search_path = pg_catalog, pg_temp AS $$
  SELECT concat(CASE WHEN p_antecipado THEN 'ICMS Antecipado / ' END, p_nota::text,
                substr(p_antigo, korva.pos(p_antigo, '-')::integer))::varchar
$$;

-- The run's step: the receivable titles of the load list's and its children's invoices.
CREATE FUNCTION korva_mat.pkg_nota_saida__renumera_titulos_romaneio(p_romaneio numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  PERFORM korva_mat.pkg_nota_saida__confere_renumeracao(NULL, p_romaneio);
  UPDATE /*PRG# 4405*/ korva_fin.titulo_receber tr SET numero_titulo = x.novo
    FROM (SELECT t.sequencial_titulo_receber,
                 korva_mat.pkg_nota_saida__numero_titulo_faturamento(n.nota_saida, t.numero_titulo,
                                                             t.valor = t.valor_icmsst_antecipado) novo
            FROM korva_mat.pkg_nota_saida__notas_renumeraveis(p_romaneio, false) n
            JOIN korva_fin.relacionamento_titulo_receber rt ON rt.sequencial_nota_saida = n.sequencial_nota_saida
                                                           AND rt.sequencial_pedido = n.sequencial_pedido
            JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = rt.sequencial_titulo_receber) x
   WHERE tr.sequencial_titulo_receber = x.sequencial_titulo_receber AND tr.numero_titulo IS DISTINCT FROM x.novo;
END $$;

-- The marchant run's step: the first invoice of the load list's own orders, its receivable titles and its payable
-- ones (letters + invoice number + the old number's part from its first "-", and then "-" + the row number when
-- the old number has none).
CREATE FUNCTION korva_mat.pkg_nota_saida__renumera_titulos_marchant(p_romaneio numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  PERFORM korva_mat.pkg_nota_saida__confere_renumeracao(NULL, p_romaneio);
  WITH n AS (SELECT * FROM korva_mat.pkg_nota_saida__notas_renumeraveis(p_romaneio, true)),
  receber AS (
    UPDATE /*PRG# 4405*/ korva_fin.titulo_receber tr SET numero_titulo = x.novo
      FROM (SELECT t.sequencial_titulo_receber,
                   korva_mat.pkg_nota_saida__numero_titulo_faturamento(n.nota_saida, t.numero_titulo,
                                                               t.valor = t.valor_icmsst_antecipado) novo
              FROM n
              JOIN korva_fin.relacionamento_titulo_receber rt ON rt.sequencial_pedido = n.sequencial_pedido
              JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = rt.sequencial_titulo_receber) x
     WHERE tr.sequencial_titulo_receber = x.sequencial_titulo_receber AND tr.numero_titulo IS DISTINCT FROM x.novo
    RETURNING 1)
  UPDATE /*PRG# 4405*/ korva_fin.titulo_pagar tp SET numero_titulo = x.novo
    FROM (SELECT t.sequencial_titulo_pagar,
                 concat(trim(replace(korva.so_caracter(t.numero_titulo), '-', '')), n.nota_saida::text,
                        substr(t.numero_titulo, korva.pos(t.numero_titulo, '-')::integer),
                        CASE WHEN korva.pos(t.numero_titulo, '-') = 0
                             THEN concat('-', row_number() OVER (ORDER BY t.sequencial_titulo_pagar)) END) novo
            FROM n
            JOIN korva_fin.relacionamento_titulo_pagar rp ON rp.sequencial_pedido = n.sequencial_pedido
            JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = rp.sequencial_titulo_pagar) x
   WHERE tp.sequencial_titulo_pagar = x.sequencial_titulo_pagar AND tp.numero_titulo IS DISTINCT FROM x.novo;
END $$;
